#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace OrvModel {

/// A table that the game cannot start with: missing, unreadable, or naming records that are not there. Its
/// text names the table and the file that it comes from, so that whoever edits the tables knows where to
/// look.
class TableError : public std::runtime_error {
public:
    /// `problem` follows "the <kind> table (<file>) ".
    TableError(std::string_view kind, const std::string& file, std::string_view problem);

    const std::string& Kind() const { return kind_; }
    const std::string& File() const { return file_; }

private:
    std::string kind_;
    std::string file_;
};

/// The file that the table of `kind` is read from, in the asset folder: the one that the "Config" template
/// lists under the kind, or the template's own when it lists none.
std::string TableFile(std::string_view kind);

/// The error for a table that could not be read. When a file that the "Config" template lists is missing,
/// no table can be read, so the error names that file's table rather than `kind`.
TableError UnreadableTable(std::string_view kind);

}  // namespace OrvModel
