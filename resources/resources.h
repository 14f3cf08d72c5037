#pragma once

// Makes sure the pictures, buttons, cursor and icons embedded in the
// tobble_resources library are registered under ":/".  Safe to call more than
// once; call it early in main(), before anything loads a ":/..." file.
void tobbleInitResources();
