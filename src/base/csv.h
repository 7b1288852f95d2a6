#pragma once
// Lines of the CSV files the program writes for spreadsheets: ";" between fields, as Brazilian
// spreadsheets expect, CR LF at the end, UTF-8 text.

#include <initializer_list>
#include <ostream>
#include <string_view>

namespace lurpa {

// One line of fields; a field holding ";", a quote or a line break is quoted.
void linhaCsv(std::ostream& out, std::initializer_list<std::string_view> campos);

}  // namespace lurpa
