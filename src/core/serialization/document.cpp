/*
 * Parses JSON and BSON in two passes: `Inspector` walks the input and rejects it where it is
 * damaged or too deep, and only then is the tree built. Both kinds of failure leave as
 * `FormatError`. `Print` turns a tree into text, and `ThrowMismatch` uses it to show the value
 * that did not fit.
 */
#include "core/serialization/document.h"

#include <fmt/core.h>

namespace OrvModel::Documents {
namespace {

/// Reads through the input without building anything, to find damage and excessive nesting beforehand.
class Inspector final : public Document::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Nest(1); }
    bool end_object() override { return Nest(-1); }
    bool start_array(std::size_t) override { return Nest(1); }
    bool end_array() override { return Nest(-1); }

    // Throwing here keeps the parser's own reason, which returning false would lose.
    bool parse_error(std::size_t, const std::string&, const Document::exception& error) override {
        throw FormatError(error.what());
    }

private:
    bool Nest(int levels) {
        depth_ += levels;
        // False stops the parser, so the 101st open level ends the walk at once.
        return depth_ <= kMaxDepth;
    }

    int depth_ = 0;
};

}  // namespace

Document Parse(std::string_view input, Format format) {
    Inspector inspector;
    // The parser is strict by default, so bytes after the document count as damage too.
    if (!Document::sax_parse(input, &inspector, format)) {
        throw FormatError("The document is damaged or nested too deeply.");
    }
    return format == Format::bson ? Document::from_bson(input) : Document::parse(input);
}

std::string Print(const Document& document, int indent) {
    // Invalid UTF-8 comes out as replacement characters; the default handler would throw.
    return document.dump(indent, ' ', false, Document::error_handler_t::replace);
}

void ThrowMismatch(const Document& found, std::string_view expected) {
    throw FormatError(fmt::format("expected {}, found {}", expected,
                                  found.is_structured() ? found.type_name() : Print(found)));
}

}  // namespace OrvModel::Documents
