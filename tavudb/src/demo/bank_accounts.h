#pragma once
// The demo's bank and cash accounts (DESCON) and their details by source of funds
// (DESCON_DETALHE). The court's balance account (BALCO_TCE) of a detail decides how the
// monthly files identify it: cash in hand, the investments written as banks 888 and 777, or an
// ordinary account with its own bank data. Subjects that move money refer to them from here.

#include <string_view>

#include "demo/municipality.h"

namespace lurpa::tavudb::demo {

struct ContaBancaria {
    int conta;
    int empresa;
    const char* codlo;     // the account's unit
    const char* balcoTce;  // the court's balance account of its details
    const char* banco;
    const char* agencia;
    const char* numero;
    const char* digito;    // a letter is a valid check digit for some banks
};

// Account numbers, named for the subjects that use them.
inline constexpr int kCaixa = 1;            // cash in hand of the prefeitura
inline constexpr int kMovimento = 2;        // its main current account, check digit "X"
inline constexpr int kFpm = 3;              // the account the FPM and ICMS shares fall into
inline constexpr int kAplicacao = 4;        // a short-term investment (bank 888)
inline constexpr int kPoupanca = 5;         // another investment (bank 777)
inline constexpr int kContaFundeb = 6;
inline constexpr int kContaSaude = 7;
inline constexpr int kContaCamara = 8;

inline constexpr ContaBancaria kContas[] = {
    // conta         empresa       unidade      balco_tce    banco  agência  número      dv
    {kCaixa,        kPrefeitura, "01.02.001", "111110100", "0",    "0",      "0",        "0"},  // no bank: zeros
    {kMovimento,    kPrefeitura, "01.02.001", "111110201", "001",  "1234",   "12.345-6", "X"},
    {kFpm,          kPrefeitura, "01.02.001", "111110202", "104",  "0987",   "6543210",  "3"},
    {kAplicacao,    kPrefeitura, "01.02.001", "114110901", "001",  "1234",   "98765",    "1"},
    {kPoupanca,     kPrefeitura, "01.02.001", "114110905", "104",  "0987",   "1300022",  "0"},
    {kContaFundeb,  kFundeb,     "01.04.002", "111110203", "001",  "1234",   "77889",    "9"},
    {kContaSaude,   kSaude,      "01.05.001", "111110204", "001",  "1234",   "44556",    "2"},
    {kContaCamara,  kCamara,     "02.01.001", "111110205", "104",  "0987",   "2200015",  "7"},
};

// The accounting product's own chart account of a detail (BALCO_TAVU) by its court account: the
// product files its cash accounts under "DISPONÍVEL" — 3111 cash in hand, 3112 banks, 3114
// investments — where the financial trial balance looks for the balances.
constexpr const char* contaDoPlanoProprio(std::string_view balcoTce) {
    if (balcoTce.starts_with("1111101")) return "311100001";
    if (balcoTce.starts_with("114") || balcoTce.starts_with("1111150")) return "311400001";
    return "311200001";
}

// A detail of an account by source of funds: group, code and link (FONGRUPO, FONCODIGO,
// VINGRUPO), six digits together.
struct DetalheDeConta {
    int conta;
    int contad;
    const char* fonGrupo;
    const char* fonCodigo;
    const char* vinGrupo;
};

inline constexpr DetalheDeConta kDetalhesDeConta[] = {
    {kCaixa, 1, "1", "00", "000"},
    {kMovimento, 1, "1", "00", "000"},
    {kMovimento, 2, "1", "01", "000"},  // the share kept for education
    {kFpm, 1, "1", "00", "000"},
    {kAplicacao, 1, "1", "00", "000"},
    {kPoupanca, 1, "1", "00", "000"},
    {kContaFundeb, 1, "1", "18", "000"},
    {kContaSaude, 1, "1", "02", "000"},
    {kContaCamara, 1, "1", "00", "000"},
};

}  // namespace lurpa::tavudb::demo
