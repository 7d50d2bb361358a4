#pragma once

#include "scene/englishtexts.h"
#include "scene/germantexts.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// The words of the German texts that no English text has: "Schritt", "Prüfen", "Aufgabe". A text
// that holds one is German, whatever else it holds; names, units and symbols both languages
// share ("R2", "mA", "Moodle") are no such word. A word is a run of letters, ASCII or not.

inline std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    const auto end = [&] {
        if (word.size() > 1)
            words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Letters, and every byte of a character beyond ASCII (ä, ß, Ω go with their word).
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80)
            word += static_cast<char>(c);
        else
            end();
    }
    end();
    return words;
}

inline const std::set<std::string>& germanOnlyWords()
{
    static const std::set<std::string> words = [] {
        std::set<std::string> english;
        for (const TextRow& row : kEnglishTexts) {
            for (std::string& word : wordsOf(row.text))
                english.insert(std::move(word));
        }
        std::set<std::string> german;
        for (const TextRow& row : kGermanTexts) {
            for (std::string& word : wordsOf(row.text)) {
                if (!english.contains(word))
                    german.insert(std::move(word));
            }
        }
        return german;
    }();
    return words;
}

// The German-only words of a text, empty for a text without one.
inline std::vector<std::string> germanWordsIn(std::string_view text)
{
    std::vector<std::string> found;
    for (const std::string& word : wordsOf(text)) {
        if (germanOnlyWords().contains(word))
            found.push_back(word);
    }
    return found;
}
