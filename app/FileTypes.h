#pragma once

#include <QString>

// A file type the program knows by name.
struct FileType {
    QString Name;
    QString Extensions;
    QString MacType;
    QString MacCreator;
};

// The program's file types: plain text only, which the tape accepts when a
// file is dropped on it.
namespace FileTypes {

inline FileType pTEXT;

// Fills in the entries; run once at start-up.
void _Initialize();

}
