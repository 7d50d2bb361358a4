#pragma once

#include <string>
#include <string_view>

// Text made safe for XML and HTML, in content and in quoted attributes alike.
std::string escapedMarkup(std::string_view text);

// Bytes as base64, for files embedded in XML.
std::string base64(std::string_view bytes);
