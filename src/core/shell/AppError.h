#pragma once

#include <exception>

namespace vortilo {

// A failing step throws this with the program's error number (the numbering
// of the error table: 9 index out of range, 53 file not found, 32755 cancelled
// dialog...).
class AppError : public std::exception {
public:
    explicit AppError(int number) : number_(number) {}
    int number() const { return number_; }
    const char* what() const noexcept override { return "vortilo error"; }

private:
    int number_;
};

namespace errors {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int IndexOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIo = 57;
inline constexpr int InputPastEnd = 62;
inline constexpr int DiskFull = 61;
inline constexpr int BadFileNameOrNumber = 64;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathNotFound = 76;
inline constexpr int DialogCancelled = 32755;
}  // namespace errors

}  // namespace vortilo
