#pragma once

#include <QByteArray>

class QIODevice;

// Writes all of `bytes` to `device`, which is open for writing; false when a
// write fails, and then the device's errorString() says why. A write that
// takes only part of the bytes (a disk filling up) sets no error of its own:
// the rest is written again, and the write that fails gives the reason.
bool WriteWhole(QIODevice& device, const QByteArray& bytes);
