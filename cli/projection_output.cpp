// The three formats of the projection's rows; see projection_output.h.
#include "cli/projection_output.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "cli/json_writer.h"
#include "economics/core/attitude.h"
#include "economics/core/climate.h"

namespace sky::cli {

namespace {

// The header must fit too: a column of width 3 under a six-letter name becomes 6 wide.
int TableWidth(const Column& column) {
    return std::max(column.Width, static_cast<int>(column.Name.size()));
}

// A text is padded by its characters, not its bytes: names are 8-bit characters turned into UTF-8.
size_t Characters(std::string_view text) {
    // Counts each byte that is not a UTF-8 continuation byte (binary 10xxxxxx). "é" is 0xC3 0xA9:
    // the first byte counts, the second does not, giving 1.
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A byte of a name that would move the cursor or start a terminal sequence is shown as '?', so that
// each row stays one line of the table.
std::string Printable(std::string text) {
    // Each replacement is one byte for one, and bytes from 0x80 up pass unchanged, so UTF-8
    // sequences stay whole and the character count used for padding holds.
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return text;
}

// Column widths come from the column table and never from the data, which lets each row be written
// at once without knowing the rows that follow.
class TableWriter : public RowWriter {
public:
    TableWriter(size_t columns, const ShownNames& names, std::ostream& out)
        : columns_(columns), names_(names), out_(out) {}

    void Begin() override {
        line_.clear();
        for (size_t i = 0; i < columns_; ++i) {
            Cell(kProjectionColumns[i], std::string(kProjectionColumns[i].Name), i);
        }
        out_ << line_ << '\n';
    }

    void Row(const ProjectionRow& row) override {
        line_.clear();
        for (size_t i = 0; i < columns_; ++i) {
            const Column& column = kProjectionColumns[i];
            Cell(column, Printable(CellText(column, row[i], names_)), i);
        }
        out_ << line_ << '\n';
    }

private:
    // Numbers stand right-aligned under their header, texts left-aligned; two blanks between columns.
    void Cell(const Column& column, const std::string& text, size_t index) {
        if (index > 0) {
            line_ += "  ";
        }
        const size_t width = static_cast<size_t>(TableWidth(column));
        // Taking the smaller value first keeps the unsigned subtraction from wrapping. With a
        // width of 8, a text of 5 characters gets 3 blanks; one of 10 gets none, is written in
        // full and pushes the rest of its line to the right.
        const size_t padding = width - std::min(width, Characters(text));
        const bool numeric = column.Kind == ColumnKind::Number || column.Kind == ColumnKind::OptionalNumber;
        // A text in the last column gets no padding, so lines do not end in blanks. A number there
        // is still padded, as its blanks stand in front.
        const bool last = index + 1 == columns_;
        if (numeric) {
            line_.append(padding, ' ');
            line_ += text;
        } else {
            line_ += text;
            if (!last) {
                line_.append(padding, ' ');
            }
        }
    }

    size_t columns_;
    // Held by reference, like the stream: both must outlive the writer.
    const ShownNames& names_;
    std::ostream& out_;
    std::string line_;
};

// RFC 4180: a field holding a comma, a quote, a line break or a blank at either end is quoted, with its
// quotes doubled.
void AppendCsvField(std::string& line, const std::string& text) {
    // The text a "b" becomes "a ""b""" in the file. An empty text is written as nothing between
    // its commas, without quotes.
    const bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) {
        line += text;
        return;
    }
    line += '"';
    for (char c : text) {
        if (c == '"') {
            line += '"';
        }
        line += c;
    }
    line += '"';
}

class CsvWriter : public RowWriter {
public:
    CsvWriter(size_t columns, const ShownNames& names, std::ostream& out)
        : columns_(columns), names_(names), out_(out) {}

    void Begin() override {
        line_.clear();
        for (size_t i = 0; i < columns_; ++i) {
            if (i > 0) {
                line_ += ',';
            }
            // Header names are written as they are, without AppendCsvField, so a column name must
            // not contain a comma, a quote or a line break.
            line_ += kProjectionColumns[i].Name;
        }
        out_ << line_ << '\n';
    }

    void Row(const ProjectionRow& row) override {
        line_.clear();
        for (size_t i = 0; i < columns_; ++i) {
            if (i > 0) {
                line_ += ',';
            }
            // Unlike the table, control characters in a name are not replaced here: a line break
            // stays in the value, inside quotes.
            AppendCsvField(line_, CellText(kProjectionColumns[i], row[i], names_));
        }
        out_ << line_ << '\n';
    }

private:
    size_t columns_;
    const ShownNames& names_;
    std::ostream& out_;
    std::string line_;
};

// The attitude words of the happiness values a turn can show, looked up instead of made for every row.
class AttitudeWords {
public:
    // Fills all 501 entries when the object is built. Only the JSON lines writer has such a
    // member, so the other formats do not pay for it.
    AttitudeWords() {
        for (int h = kLowest; h <= kHighest; ++h) {
            // The index is shifted by the lowest value: -300 lands at 0, 0 at 300 and 200 at 500.
            words_[static_cast<size_t>(h - kLowest)] = DetermineAttitude(static_cast<int16_t>(h)).Word;
        }
    }
    std::string_view Of(int32_t happiness) {
        if (happiness < kLowest || happiness > kHighest) {
            // Values outside the table are worked out on request and stored in other_, which keeps
            // the text alive for the returned view. That view holds only until the next call with
            // such a value, so use it at once, as Row does.
            other_ = DetermineAttitude(static_cast<int16_t>(happiness)).Word;
            return other_;
        }
        return words_[static_cast<size_t>(happiness - kLowest)];
    }

private:
    static constexpr int kLowest = -300;
    static constexpr int kHighest = 200;
    std::array<std::string, kHighest - kLowest + 1> words_;
    std::string other_;
};

class JsonLinesWriter : public RowWriter {
public:
    JsonLinesWriter(size_t columns, const ShownNames& names, std::ostream& out)
        : columns_(columns), names_(names), out_(out) {
        for (size_t i = 0; i < columns_; ++i) {
            // Keys are prepared once here and reused for every row; keys_[i] must stay in step
            // with kProjectionColumns[i].
            keys_.emplace_back(kProjectionColumns[i].Name);
        }
    }

    // There is no header to write, as each object carries its own keys.
    void Begin() override {}

    void Row(const ProjectionRow& row) override {
        // The same JsonWriter serves every row, so the previous object has to be cleared before a
        // new one starts.
        json_.Clear();
        json_.StartObject();
        for (size_t i = 0; i < columns_; ++i) {
            const Column& column = kProjectionColumns[i];
            json_.Key(keys_[i]);
            switch (column.Kind) {
            case ColumnKind::Number:
                json_.Int(row[i]);
                break;
            case ColumnKind::OptionalNumber:
                // A missing value keeps its key and is written as null, so every line has the same
                // set of keys.
                if (row[i] == kNoValue) {
                    json_.Null();
                } else {
                    json_.Int(row[i]);
                }
                break;
            case ColumnKind::PlanetName:
                json_.String(names_.Of(row[i]));
                break;
            case ColumnKind::Climate:
                // The row stores the climate as a plain number; it is turned into the name of its
                // band only here.
                json_.String(ClimateBandOf(static_cast<int16_t>(row[i])).Name);
                break;
            case ColumnKind::Attitude:
                json_.String(attitudes_.Of(row[i]));
                break;
            }
        }
        json_.EndObject();
        const std::string_view text = json_.Text();
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        out_.put('\n');
    }

private:
    size_t columns_;
    const ShownNames& names_;
    std::ostream& out_;
    JsonWriter json_;
    std::vector<PreparedKey> keys_;
    AttitudeWords attitudes_;
};

} // namespace

// The writer returned keeps references to `names` and `out`, so the caller must keep both alive
// for as long as it is used.
std::unique_ptr<RowWriter> MakeRowWriter(RowFormat format, size_t columns, const ShownNames& names,
                                         std::ostream& out) {
    switch (format) {
    case RowFormat::Table:
        return std::make_unique<TableWriter>(columns, names, out);
    case RowFormat::Csv:
        return std::make_unique<CsvWriter>(columns, names, out);
    case RowFormat::JsonLines:
        // JSON lines leaves the switch for the return below, which gives the function a result on
        // every path.
        break;
    }
    return std::make_unique<JsonLinesWriter>(columns, names, out);
}

} // namespace sky::cli
