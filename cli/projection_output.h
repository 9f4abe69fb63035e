// Writing the projection's rows in one of the three formats as they come: a table aligned in columns
// (each column as wide as its header and the widest value of its field, so that no row has to wait for
// the others), CSV with a header line, or one JSON object a line. Nothing is kept from row to row but the
// writer's own buffer.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "cli/projection_rows.h"

namespace sky::cli {

enum class RowFormat { Table, Csv, JsonLines };

class RowWriter {
public:
    virtual ~RowWriter() = default;
    // Writes the header, if the format has one.
    virtual void Begin() = 0;
    virtual void Row(const ProjectionRow& row) = 0;
};

// Rows of `columns` columns of kProjectionColumns into `out`; `names` must outlive the writer.
std::unique_ptr<RowWriter> MakeRowWriter(RowFormat format, size_t columns, const ShownNames& names,
                                         std::ostream& out);

} // namespace sky::cli
