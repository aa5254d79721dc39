#pragma once
// Tables as German spreadsheets read them. Our tables (CSV) separate their
// fields with commas and write numbers with decimal points, the same in
// every language and for the headless tool, so that programs read them. A
// German spreadsheet opened on such a file splits "0.25" into a date or text
// and takes the commas for decimals; it expects semicolons between fields
// and decimal commas. The window writes its tables that way in German.
// Implemented in TableDialect.cpp.

#include <string>

// `csv` (commas between fields, decimal points, no quoted fields) with
// semicolons between fields and decimal commas where `decimalSign` is a
// comma (the German interface); unchanged otherwise.
std::string TableForSpreadsheet(const std::string& csv, char16_t decimalSign);
