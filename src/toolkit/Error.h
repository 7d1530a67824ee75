#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// A failing toolkit operation, caught by the error trap of the procedure that ran it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace toolkit
