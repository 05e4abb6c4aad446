/*
 * Reads a score word by word against a running clock in beats. A dynamic sets the velocity of the
 * notes after it, a bar line checks the clock, and any other word is a note, chord or rest that
 * moves it on. The notes of a chord share start, length and velocity.
 */
#include "sound/Score.h"

#include <cmath>
#include <regex>

#include "support/Problems.h"
#include "support/Text.h"

namespace bake {
namespace {

const std::map<std::string, int> kDynamics{{"pp", 48}, {"p", 60}, {"mp", 72}, {"mf", 84}, {"f", 98}};

int keyOf(const std::string& name) {
    static const std::regex kNote("([A-G])([#b]?)([0-8])");
    std::smatch match;
    if (!std::regex_match(name, match, kNote)) throw Error('"' + name + "\" is not a note");
    // The place in this string is the number of semitones above C, with blanks for the black keys.
    // Bb3 gives 12 * 4 + 11 - 1 = 58.
    const auto step = int(std::string_view("C D EF G A B").find(name[0]));
    return 12 * (std::stoi(match[3]) + 1) + step + (match[2] == "#") - (match[2] == "b");
}

double lengthOf(const std::string& word) {
    const size_t colon = word.find(':');
    if (colon == std::string::npos) return 1;
    std::istringstream stream(word.substr(colon + 1));
    double length = 0;
    // The test for the end refuses trailing characters, as in "C4:1x".
    if (!(stream >> length) || !stream.eof() || length <= 0)
        throw Error('"' + word + "\" has no proper length");
    return length;
}

}  // namespace

std::vector<Note> readScore(const std::string& text, double beatsPerBar) {
    std::vector<Note> notes;
    int velocity = kDynamics.at("mf");
    double now = 0, barStart = 0;
    for (const std::string& word : words(text)) {
        if (kDynamics.contains(word)) {
            velocity = kDynamics.at(word);
        } else if (word == "|") {
            // A rest may last several bars.
            const double beats = now - barStart;
            // The tolerance forgives rounded lengths, such as three of 0.3333333 for one beat.
            if (std::abs(std::remainder(beats, beatsPerBar)) > 1e-6) {
                throw Error(
                    concat("bar ", std::lround(barStart / beatsPerBar) + 1, " has ", beats, " beats"));
            }
            barStart = now;
        } else {
            const double length = lengthOf(word);
            if (const std::string chord = word.substr(0, word.find(':')); chord != "-") {
                for (const std::string& name : words(replaced(chord, "+", " "))) {
                    notes.push_back({now, length, keyOf(name), velocity});
                }
            }
            now += length;
        }
    }
    return notes;
}

}  // namespace bake
