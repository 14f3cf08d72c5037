# Puts the key lists tobble-man-keys wrote into the manual page.
# cmake -DPAGE_IN=<tobble-puzzle.6.in> -DWITHOUT_A_MOUSE=<roff> -DBEYOND_THE_BUTTONS=<roff> -DPAGE=<page> -P ManPage.cmake
cmake_minimum_required(VERSION 3.21)
file(READ "${WITHOUT_A_MOUSE}" TOBBLE_KEYS_WITHOUT_A_MOUSE)
file(READ "${BEYOND_THE_BUTTONS}" TOBBLE_KEYS_BEYOND_THE_BUTTONS)
string(STRIP "${TOBBLE_KEYS_WITHOUT_A_MOUSE}" TOBBLE_KEYS_WITHOUT_A_MOUSE)
string(STRIP "${TOBBLE_KEYS_BEYOND_THE_BUTTONS}" TOBBLE_KEYS_BEYOND_THE_BUTTONS)
if(TOBBLE_KEYS_WITHOUT_A_MOUSE STREQUAL "" OR TOBBLE_KEYS_BEYOND_THE_BUTTONS STREQUAL "")
  message(FATAL_ERROR "a key list of the manual page is empty")
endif()
configure_file("${PAGE_IN}" "${PAGE}" @ONLY)
