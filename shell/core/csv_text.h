// Comma-separated values as spreadsheets read them: a field holding a comma, a quote or a line break is
// put in double quotes, with each quote inside doubled; every line ends with a line feed.
#pragma once

#include <string>
#include <vector>

namespace sky {

void AppendCsvLine(std::string& out, const std::vector<std::string>& fields);

} // namespace sky
