/*
 * Decodes UTF-8 into paragraphs, breaks them into lines at one size, and turns the lines into
 * glyph positions. `LayOutText` drives it: it decodes once, then has the `LineBreaker` start over
 * at smaller and smaller sizes until the text fits or the minimum is reached. The lines are views
 * into the decoded paragraphs, which therefore have to outlive the breaker's results. Depths are
 * measured downwards from the first line and become upward coordinates in the last step.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/draw/font_metrics.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstWideCharacter = U'\u2E80';
// No line may begin with one of these.
constexpr std::u32string_view kClosing = U"，。、！？：；）］｝》〉」』】〕”’…—～·％,.!?:;)]}%~";
// No line may end with one of these.
constexpr std::u32string_view kOpening = U"（［｛《〈「『【〔“‘([{";
/// Keeps rounding from wrapping a line that fits exactly.
constexpr float kSlack = 0.01F;
constexpr float kShrinkStep = 1;

/// Takes the first character off `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
    constexpr int kLongestSequence = 4;
    constexpr int kBitsPerContinuation = 6;

    const auto takeByte = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = takeByte();
    // The number of leading one bits is the length of the sequence: none for ASCII, one for a
    // continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > kLongestSequence) {
        return kReplacement;
    }
    // Keeps the payload bits of the lead. For E4 BD A0 the length is 3 and the mask 0x0F, which
    // leaves 4; the two continuations make it 0x13D and then 0x4F60.
    char32_t character = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence is left in `text`, so it is read again as the start of
        // the next character.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return kReplacement;
        }
        character = character << kBitsPerContinuation | (takeByte() & 0x3FU);
    }
    // Four bytes can encode up to 0x1FFFFF, beyond the last character there is.
    return character <= kLastCharacter ? character : kReplacement;
}

std::vector<std::u32string> SplitIntoParagraphs(std::string_view text) {
    // Starts with one paragraph, so an empty text still yields an empty line, and a final line
    // break yields one more.
    std::vector<std::u32string> paragraphs(1);
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character == U'\n') {
            paragraphs.emplace_back();
        } else if (character != U'\r') {
            paragraphs.back() += character == U'\t' ? U' ' : character;
        }
    }
    return paragraphs;
}

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Refusing a break before a space keeps a run of spaces at the end of the line, where
    // `AddLine` trims it.
    if (after == U' ' || IsAmong(after, kClosing) || IsAmong(before, kOpening)) {
        return false;
    }
    // A hyphen before a digit may be a minus sign or part of a range, so "-5" stays whole.
    const bool isHyphen = before == U'-' && (after < U'0' || after > U'9');
    return before == U' ' || isHyphen || std::max(before, after) >= kFirstWideCharacter;
}

struct Line {
    std::u32string_view characters;
    float size;
    float width;
    /// From the top of the first line to the top of this one.
    float depth;
};

/// Breaks paragraphs into lines at one size.
class LineBreaker {
public:
    LineBreaker(const TextFormat& format, Vec2 room, const FontMetrics& font)
        : format_(format), room_(room), font_(font) {}

    void Break(const std::vector<std::u32string>& paragraphs, float size) {
        lines_.clear();
        extent_ = Vec2(0);
        cutWord_ = false;
        for (std::u32string_view rest : paragraphs) {
            // Lines wrapped from the first paragraph keep the full size; the scale starts with the
            // second paragraph.
            const float lineSize = lines_.empty() ? size : size * format_.secondScale;
            // Runs at least once, so that an empty paragraph takes up a line too.
            do {
                const std::size_t length = LengthOfLine(rest, lineSize);
                AddLine(rest.substr(0, length), lineSize);
                rest.remove_prefix(length);
            } while (!rest.empty());
        }
    }

    const std::vector<Line>& Lines() const { return lines_; }
    Vec2 Extent() const { return extent_; }
    bool Fits() const { return !cutWord_ && !Exceeds(extent_.x, room_.x) && !Exceeds(extent_.y, room_.y); }

private:
    static bool Exceeds(float length, float room) { return room > 0 && length > room + kSlack; }

    // Returns how many characters go on the next line. For text that is not empty this is at least
    // 1, without which the loop in `Break` would not end.
    std::size_t LengthOfLine(std::u32string_view text, float size) {
        if (!format_.wraps) {
            return text.size();
        }
        float width = 0;
        std::size_t lastBreak = 0;
        for (std::size_t index = 0; index < text.size(); ++index) {
            if (index > 0 && CanBreakBetween(text[index - 1], text[index])) {
                lastBreak = index;
            }
            width += font_.Advance(text[index]) * size;
            // Spaces may hang over the edge. With a room of 35 and advances of 10, "ab cd"
            // overflows at "c" (40) and goes back to the break at 3, leaving "ab ".
            if (index > 0 && text[index] != U' ' && Exceeds(width, room_.x)) {
                // With no break to go back to, the word is cut here, and `Fits` fails even if the
                // lines stay inside the room.
                cutWord_ = cutWord_ || lastBreak == 0;
                return lastBreak > 0 ? lastBreak : index;
            }
        }
        return text.size();
    }

    void AddLine(std::u32string_view characters, float size) {
        // Trailing spaces would shift a line that is centred or set to the right.
        while (characters.ends_with(U' ')) {
            characters.remove_suffix(1);
        }
        float width = 0;
        for (const char32_t character : characters) {
            width += font_.Advance(character) * size;
        }
        const float depth =
            lines_.empty() ? 0 : lines_.back().depth + lines_.back().size * format_.lineSpacing;
        lines_.push_back({characters, size, width, depth});
        // At size 20, spacing 1.25 and second scale 0.5, the second line has depth 25 and size 10,
        // so the height is 35.
        extent_ = {std::max(extent_.x, width), depth + size};
    }

    const TextFormat& format_;
    Vec2 room_;
    const FontMetrics& font_;
    std::vector<Line> lines_;
    Vec2 extent_{0};
    bool cutWord_ = false;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 room, const FontMetrics& font) {
    const std::vector<std::u32string> paragraphs = SplitIntoParagraphs(text);
    LineBreaker breaker(format, room, font);
    float size = format.size;
    breaker.Break(paragraphs, size);
    // Each size needs a new break, as the wrapping changes with it. From 28 with a minimum of 26.5
    // the sizes are 28, 27 and 26.5.
    while (!breaker.Fits() && format.minSize > 0 && size > format.minSize) {
        size = std::max(size - kShrinkStep, format.minSize);
        breaker.Break(paragraphs, size);
    }

    TextLayout layout{.size = size, .extent = breaker.Extent(), .fits = breaker.Fits()};
    // The top edge of the text, measured from the bottom: a height of 35 in a room of 100,
    // centred, gives 67.5.
    const float top = layout.extent.y + (room.y - layout.extent.y) * format.align.y;
    for (const Line& line : breaker.Lines()) {
        Vec2 pen((room.x - line.width) * format.align.x, top - line.depth - line.size * FontMetrics::kAscent);
        for (const char32_t character : line.characters) {
            if (character != U' ') {
                layout.glyphs.push_back({character, pen, line.size});
            }
            pen.x += font.Advance(character) * line.size;
        }
    }
    return layout;
}

}  // namespace engine
