#pragma once
// The functions of the camera module. The module carries Qt Multimedia and what it links (the
// sound server's client, audio codecs), so the program loads them the first time it looks for a
// camera instead of at every start.
#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace merivane {

// What a started camera tells, on the thread of the widgets, while its viewfinder lives and until
// it is stopped.
struct CameraEvents {
    std::function<void(bool)> readyForCapture;
    std::function<void(const QImage&)> captured;
    std::function<void(const QString&)> failed;
};

struct CameraApi {
    // Raised whenever the table changes: a module of another version is not used.
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    // Whether this device has any camera.
    bool (*available)() = nullptr;
    // A new viewfinder without a parent, showing nothing until a camera is started in it.
    QWidget* (*viewfinder)() = nullptr;
    // Starts the first camera facing back (else the system's default) into `viewfinder`.
    void (*start)(QWidget* viewfinder, CameraEvents events) = nullptr;
    // Takes a picture; it comes through `captured`.
    void (*capture)(QWidget* viewfinder) = nullptr;
    // Stops the camera; nothing more is told.
    void (*stop)(QWidget* viewfinder) = nullptr;
};

} // namespace merivane

// The one symbol the module exports.
#define MERIVANE_CAMERA_ENTRY "merivane_camera_api"
