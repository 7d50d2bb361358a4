#pragma once

#include <string>
#include <string_view>

// Texts of any length between the page and the module: the page writes a text into the buffer
// the export text_input hands it, then names its length in the call that reads it; the module
// leaves a text for the page where output_text and output_length say.

#define PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))
#define MODULE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

// The first length bytes the page wrote, or nothing for a length it cannot have written.
std::string_view inputText(int length);

// Returns the text's length in bytes, for the export that made it to return.
int setOutput(std::string text);
