#pragma once
// The platform's exception class: a message for the error box.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}

    std::string Message;

    const char* what() const noexcept override { return Message.c_str(); }
};
