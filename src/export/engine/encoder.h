#pragma once
// The field encoder of the court's fixed-width files: every field of every record is the
// text of one value made to its layout's type and width.
//
//   "N"       digits only, zeros on the left          "ND"  digits only, zeros on the right
//   "S"       text without CR LF pairs, blanks on the right, cut to the width
//   "V"       amount with two decimals and a comma, zeros on the left, "-" in front when negative
//   "DSBarra" (any letter case) a "dd/mm/yyyy" date as DDMMYYYY, always 8 characters
//
// Widths count characters (code points), not bytes. A value that does not fit an "N", "ND"
// or "V" field is cut to the width and reported as an overflow, so a record line never
// shifts; the caller logs it.

#include <stdexcept>
#include <string>
#include <string_view>

#include "export/engine/layout.h"

namespace lurpa::exporter {

// A value that cannot be read as the field's type asks: a non-number for "V", a non-date
// for "DSBarra". The message is the user's.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EncodedField {
    std::string text;
    bool overflow = false;  // the value did not fit and was cut to the width
};

// Throws std::invalid_argument for an unknown type and ConversionError for an unreadable value.
EncodedField encodeField(std::string_view tipo, std::string_view valor, int tamanho);

// The same by the layout's type; a filler (Brancos) is blanks whatever the value.
EncodedField encodeField(Tipo tipo, std::string_view valor, int tamanho);

// The field's text alone.
std::string Ret(std::string_view tipo, std::string_view valor, int tamanho);

// var1 when quest holds, else var2.
std::string IifStr(bool quest, std::string_view var1, std::string_view var2);

// valor (read as "V" reads it) rounded to `decimais` places, ties away from zero, as the
// shortest text with a comma: "1,5", "12", "-0,25". Throws ConversionError for a non-number.
std::string Arredonda_ret_String(int decimais, std::string_view valor);

}  // namespace lurpa::exporter
