// What the picture dialog may touch of the main window, so that the two windows never include each other.
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace tobble {

class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;

    virtual QWidget* hostWindow() = 0;
    virtual QIcon hostIcon() const = 0;
    // Shows or hides the main window's stretched picture view.
    virtual void setStretchedViewVisible(bool visible) = 0;

    // The hand-over: the chosen picture's path (empty for "no picture"), and whether the
    // dialog accepted a choice.
    virtual void setPicFileName(const QString& path) = 0;
    virtual QString picFileName() const = 0;
    virtual void setChangePicture(bool changed) = 0;
    virtual bool changePicture() const = 0;
};

// The picture dialog as the main window sees it: shown modally, it reports back through the host.
class PictureDialog {
public:
    virtual ~PictureDialog() = default;
    virtual void showModal(MainWindowHost& host) = 0;
    // A picture the main window took from outside the dialog (the command line, a drop, another
    // start of the game): kept as if it had been chosen here with OK, for the next opening and the
    // next run. Called while the dialog is closed.
    virtual void keepPicture(const QString& path) = 0;
};

}  // namespace tobble
