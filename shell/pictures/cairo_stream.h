// Cairo's surfaces that write into a stream (SVG, PDF) writing into a string.
#pragma once

#include <cairo.h>

#include <string>

namespace shell::pictures {

// A cairo write function: appends the bytes to the std::string that closure points to.
inline cairo_status_t append_bytes(void* closure, const unsigned char* bytes, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace shell::pictures
