#pragma once

// Shared by the fuzz targets: a property that fails stops the run with a
// message naming it, so libFuzzer saves the input that broke it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                     \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

#include <QDir>
#include <QString>

// A folder for the files the targets write for the readers: memory-backed
// when the system has one, since rewriting a file on disk thousands of times a
// second waits for the disk on each truncation.
inline QString fuzzScratchFolder()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                     : QDir::tempPath();
}
