/*
 * Expands one entry of a picture table into the recipes of its family. First membersOf combines
 * "n", "rows" and "blank" into a set of variables for each member. Then a MemberReader goes
 * through the same entry once for each of them, filling in {name} wherever text or a number is
 * read. Anything invalid throws, so an entry gives all its recipes or none.
 */
#include "pictures/PictureTable.h"

#include "support/Problems.h"

namespace bake {
namespace {

using json::Value;

// One picture of a family: the values for its {name} patterns, and whether it is left without
// layers.
struct Member {
    Variables variables;
    bool blank = false;
};

/// Reads the values of an entry for one member of its family.
class MemberReader {
public:
    // Only a reference is kept, so the member must outlive the reader.
    explicit MemberReader(const Member& member) : member_(member) {}

    [[nodiscard]] PictureRecipe recipe(const Value& entry) const {
        PictureRecipe result{text(json::require(entry, "out"), "out"), member_.variables};
        // Checked after the filling in: a brace that is left means a name for which this member
        // has no value.
        if (!result.path.ends_with(".png") || result.path.find('{') != std::string::npos) {
            throw Error(result.path + " is not the path of a .png file");
        }
        // A blank member does not look at "draw" at all.
        if (!member_.blank) result.layers = layers(entry);
        if (const Value* box = json::find(entry, "box")) {
            const auto values = numbers(*box, 4, "box");
            result.box = {values[0], values[1], values[2], values[3]};
            if (result.box->empty()) throw Error("\"box\" is empty");
        }
        if (const Value* fit = json::find(entry, "fit")) result.fit = point(*fit, "fit");
        if (const Value* margin = json::find(entry, "margin")) result.margin = number(*margin, "margin");
        if (const Value* scale = json::find(entry, "scale")) result.scale = number(*scale, "scale");
        if (result.scale <= 0) throw Error("\"scale\" must be above 0");
        // For a fit of 40 x 20, a margin of 10 is refused: it leaves 20 - 2 * 10 = 0 pixels, and
        // paintFitted would scale to nothing. The margin has to be read before this.
        if (result.fit && std::min(result.fit->x, result.fit->y) <= 2 * result.margin) {
            throw Error("\"fit\" leaves no room inside the margin");
        }
        return result;
    }

private:
    [[nodiscard]] std::vector<Layer> layers(const Value& entry) const {
        std::vector<Layer> result;
        const Value& draw = json::require(entry, "draw");
        // The entry's style goes to each layer. A layer's own is appended after it, and so wins
        // between CSS rules of equal weight.
        const std::string style = filledIn(json::textOr(entry, "style"));
        if (draw.IsArray()) {
            for (const Value& item : draw.GetArray()) {
                result.push_back(layer(item, style));
            }
        } else {
            result.push_back(layer(draw, style));
        }
        // A row leaves a layer out by giving it an empty name.
        std::erase_if(result, [](const Layer& each) { return each.element == Reference{}; });
        if (result.empty()) throw Error("\"draw\" names nothing");
        return result;
    }

    // A plain string is short for an object with only "from".
    [[nodiscard]] Layer layer(const Value& value, const std::string& style) const {
        if (value.IsString()) return {Reference::parse(text(value, "draw")), style};
        json::allowOnly(value, {"from", "style", "move", "scale", "rotate", "opacity"});
        Layer result{Reference::parse(text(json::require(value, "from"), "from")),
                     style + '\n' + filledIn(json::textOr(value, "style"))};
        if (const Value* move = json::find(value, "move")) result.move = point(*move, "move");
        // A single number scales both directions, and a pair gives x and y.
        if (const Value* scale = json::find(value, "scale")) {
            result.scale = scale->IsArray() ? point(*scale, "scale")
                                            : Point{number(*scale, "scale"), number(*scale, "scale")};
        }
        if (const Value* rotate = json::find(value, "rotate")) result.rotation = number(*rotate, "rotate");
        if (const Value* opacity = json::find(value, "opacity")) result.opacity = number(*opacity, "opacity");
        return result;
    }

    // With n = 3 and part = "p{n}", a pass that tries n before part turns "{part}" into "p{n}",
    // and the next one makes it "p3". A name without a value stays as it is, with its braces.
    [[nodiscard]] std::string filledIn(std::string pattern) const {
        // Twice, because a column may itself mention another.
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& [name, value] : member_.variables) {
                pattern = replaced(std::move(pattern), '{' + name + '}', value);
            }
        }
        return pattern;
    }

    [[nodiscard]] std::string text(const Value& value, const char* what) const {
        return filledIn(json::text(value, what));
    }

    /// A number may come from a column: "rotate": "{tilt}".
    [[nodiscard]] double number(const Value& value, const char* what) const {
        if (!value.IsString()) return json::number(value, what);
        std::istringstream stream(text(value, what));
        double result = 0;
        // The number must reach the end of the text, so "12px" is refused, and so is "12 " with a
        // blank after it.
        if (!(stream >> result) || !stream.eof()) throw Error(concat('"', what, "\" must be a number"));
        return result;
    }

    // Reads each item through number, so single items may be patterns too.
    [[nodiscard]] std::vector<double> numbers(const Value& value, size_t count, const char* what) const {
        if (json::array(value, what).Size() != count)
            throw Error(concat('"', what, "\" must have ", count, " numbers"));
        std::vector<double> result;
        for (const Value& item : value.GetArray()) {
            result.push_back(number(item, what));
        }
        return result;
    }

    [[nodiscard]] Point point(const Value& value, const char* what) const {
        const auto values = numbers(value, 2, what);
        return {values[0], values[1]};
    }

    const Member& member_;
};

/// The values of {n}, before any row sets its own.
std::vector<int> memberNumbers(const Value& entry, size_t rowCount, const std::set<int>& blanks) {
    const Value* given = json::find(entry, "n");
    // Without "n" the rows are counted from 1. A given range includes both ends: [2, 4] stands for
    // 2, 3 and 4.
    const auto range = given ? json::numbers(*given, 2, "n") : std::vector<double>{1, double(rowCount)};
    std::vector<int> numbers;
    for (int n = int(range[0]); n <= range[1]; ++n) {
        numbers.push_back(n);
    }
    // Happens for a range that runs backwards, and for empty rows without "n".
    if (numbers.empty()) throw Error("the family has no members");
    // Without rows, each number is a member by itself, with {n} as its only variable.
    if (rowCount == 0) return numbers;
    // Blank members need no row.
    if (numbers.size() != rowCount) std::erase_if(numbers, [&](int n) { return blanks.contains(n); });
    if (numbers.size() != rowCount)
        throw Error(concat("there are ", rowCount, " rows for ", numbers.size(), " numbers"));
    return numbers;
}

std::vector<Member> membersOf(const Value& entry) {
    const Value* rows = json::find(entry, "rows");
    // An ordinary entry is a family of one, without even an {n}.
    if (!rows && !json::find(entry, "n")) return {Member{}};

    std::set<int> blanks;
    if (const Value* blank = json::find(entry, "blank")) {
        for (const Value& n : json::array(*blank, "blank")) {
            blanks.insert(json::integer(n, "blank"));
        }
    }
    std::vector<Member> members;
    const size_t rowCount = rows ? json::array(*rows, "rows").Size() : 0;
    for (const int n : memberNumbers(entry, rowCount, blanks)) {
        Variables variables{{"n", concat(n)}};
        if (rowCount > 0) {
            // The members made so far are counted to find the row, so this must come before the
            // push_back. A column called "n" replaces the number.
            for (const auto& [name, value] : json::object((*rows)[members.size()], "rows")) {
                // Strings are taken without their quotes, and other values as JSON text, so 5
                // becomes "5".
                variables[name.GetString()] = value.IsString() ? value.GetString() : json::print(value);
            }
        }
        members.push_back({variables});
    }
    // Comes after the rows, because a blank is matched by its final "n", which a row may have set.
    for (const int n : blanks) {
        auto member =
            std::ranges::find(members, concat(n), [](const Member& each) { return each.variables.at("n"); });
        // A blank without a row copies the first member, for columns that the path may use, and
        // goes to the end. There is a first one, as memberNumbers throws rather than return none.
        if (member == members.end()) member = members.insert(member, Member(members.front()));
        // Needed for the copy, which still has the first member's number.
        member->variables["n"] = concat(n);
        member->blank = true;
    }
    return members;
}

}  // namespace

// The result has at least one recipe, on which addBatches relies.
std::vector<PictureRecipe> readFamily(const Value& entry) {
    json::allowOnly(entry, {"out", "draw", "n", "rows", "blank", "style", "box", "margin", "scale", "fit"});
    std::vector<PictureRecipe> family;
    for (const Member& member : membersOf(entry)) {
        family.push_back(MemberReader(member).recipe(entry));
    }
    return family;
}

}  // namespace bake
