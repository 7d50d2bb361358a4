#include "web/module/moduletext.h"

namespace {

std::string input;
std::string output;

} // namespace

std::string_view inputText(int length)
{
    if (length < 0 || static_cast<std::size_t>(length) > input.size())
        return {};
    return std::string_view(input).substr(0, static_cast<std::size_t>(length));
}

int setOutput(std::string text)
{
    output = std::move(text);
    return static_cast<int>(output.size());
}

// Room for a text of length bytes, which the page writes there before the call that reads it.
MODULE_EXPORT(text_input) char* textInput(int length)
{
    input.assign(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    return input.data();
}

MODULE_EXPORT(output_text) const char* outputText()
{
    return output.data();
}

MODULE_EXPORT(output_length) int outputLength()
{
    return static_cast<int>(output.size());
}
