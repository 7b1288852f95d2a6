#pragma once
// The program's shared routines for texts, numbers and dates (the unit the windows, the
// export files and the reports all call). They keep no state. Texts are UTF-8 and every
// width or position counts characters (code points), never bytes.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/decimal.h"

namespace lurpa {

// The characters "0" to "9" of x, in order; everything else dropped.
std::string Peganumero(std::string_view x);

// True when campo occurs inside "0123456789" (so a single digit, or a run such as "345");
// false for the empty text.
bool IsDigit(std::string_view campo);

// The digits of texto padded on the left with "0" to `casas` characters, then its last
// `casas` characters: 12345 with 4 gives 2345.
std::string StrZero(std::string_view texto, int casas);

// qtd copies of carac; empty when qtd is 0 or negative.
std::string Replic(int qtd, char32_t carac);

// The last numChars characters of inString, or inString itself when it is not longer.
std::string Right(std::string_view inString, int numChars);

// True when inString is empty or made only of blanks (the space; a tab is not a blank).
bool Empty(std::string_view inString);

// The last day of the month of "MMYYYY" as two digits. February looks only at the last two
// digits of the year (right for 2001 to 2099). Throws std::invalid_argument when those two
// characters are not a number and the month is February.
std::string UltimoDiaDoMes(std::string_view mesAno);

// The Portuguese name of month `mes` ("Janeiro" .. "Dezembro"); for any other text or number
// the caller's current text `atual` is returned unchanged.
std::string RETORNA_MES(std::string_view mes, std::string_view atual);

// valor rounded to `decimais` places, ties away from zero (unchanged when it has no more
// places than that). Throws std::out_of_range for negative places.
Decimal arredonda(int decimais, const Decimal& valor);

// Accents and special characters replaced by plain ASCII letters or blanks; any other
// non-ASCII character becomes "?", as the court's 8-bit files would show it.
std::string SemAcentos(std::string_view str);

// Every CR and every LF, one by one, replaced by sTrocaPor after trimming the blanks around
// the text copied so far: "AB  \r\nCD" with " " gives "AB CD". A text without line breaks
// comes back untouched.
std::string TIRAENTER(std::string_view sTexto, std::string_view sTrocaPor);

// The number of lines of a text file after its first one (0 for an empty file or one line).
// CR LF, a lone CR and a lone LF each end a line. Throws std::runtime_error when the file
// cannot be read.
int QuantasLin(const std::filesystem::path& nomeDoArquivo);

// The program's version ("8.21.25.43"); with a non-blank desc, desc + " (" + version + ")".
std::string GetBuildInfo(std::string_view desc);

// True when x is a source-of-funds group code the court accepts.
bool verifica_vingrupo(int x);

// A window with data-entry controls that switch between browsing and editing; the
// configuration and register windows implement it.
class EditableForm {
public:
    virtual ~EditableForm() = default;
    // Editable controls and the confirm/cancel buttons enabled when editing, read-only when not.
    virtual void setEditing(bool editing) = 0;
};

// Puts the form in editing mode.
void abilita(EditableForm& x);
// Puts the form in browsing mode.
void desabilita(EditableForm& x);

}  // namespace lurpa
