#pragma once
// A small accounting database for the commitment, liquidation, works and contract files
// (COB, EMP, ANL, EOC, LQD, ALQ, CON, EFP): the bank and cash fixture's entities and units
// plus budget lines, creditors, procurements, works, contracts, commitments, liquidations and
// documents added by each case.
//
// Every case has budget line 1 of unit "U1" (court unit 1) of entity 1 (organ 1): function 04,
// subfunction 122, programme 0001, action 2001, source group 1 code 00, element group 3; and
// the creditors 1 (a company), 2 (a person), 3 (a foreign one) and 4 (of no kind).

#include <string>
#include <string_view>
#include <vector>

#include "export/monthly/caixa_fixture.h"

namespace lurpa::exporter::test {

// A commitment (DESPES row); the defaults make an ordinary commitment of March on line 1.
struct Empenho {
    int pkemp;
    int nempg;
    db::Date datae = dia(3, 5);
    const char* vadem = "100.00";
    const char* catec = "3.3.90.30.01";  // category, group, modality, element and detail
    int ficha = 1;
    Cell codif = 1;
    Cell licit = "PREGÃO PRESENCIAL";
    Cell tpem = "OR";
    Cell vingrupo = "000";
    Cell produ = "MATERIAL DE EXPEDIENTE";
    Cell numlic = nullptr;
    Cell tipoFundmt = nullptr;
    Cell proclic = nullptr;
    Cell proc = nullptr;
    Cell contrato = nullptr;
    Cell codobra = nullptr;
    Cell pkempa = nullptr;
    // A carried-over commitment's earlier year.
    Cell anoResto = nullptr;
    Cell codloAnt = nullptr;
    Cell cfproAnt = nullptr;
    Cell catecAnt = nullptr;
    Cell frg = nullptr;
    Cell frc = nullptr;
    Cell vaoriginal = nullptr;
};

class EmpenhoTest : public CaixaTest {
protected:
    EmpenhoTest();

    // DESDIS: a budget line of entity 1 with the defaults of line 1.
    void fichaDeDespesa(int ficha, Cell codlo, Cell extra = "N", Cell balco = nullptr, Cell grupo = "3");
    void empenho(const Empenho& e);
    // DESLIQ.
    void liquidacao(int pkemp, int numsub, db::Date data, const char* valor, Cell doc = "NOTA FISCAL",
                    Cell numsuba = nullptr, Cell vaoriginal = nullptr);
    // NOTA.
    void nota(int pkemp, int numsub, const char* tipo, const char* numero, Cell serie, db::Date data, Cell chave,
              const char* bruto, const char* valor);
    // RESPONSAVEIS of entity 1 from January 2018 to December 2020, signing all.
    void responsavel(const char* nome, const char* cpf);
    // CADLICITACAO and CADLIC: procurement `numlic` (also its NLICITACAO).
    void licitacao(int numlic, const char* licit, Cell artigoInciso, Cell obra = "N");
    // CADOBRA: work `numero` of 2018 in unit U1, all fields filled, whose SEQUENCIAL is numero.
    void obra(int numero, Cell codlo = "U1", Cell unidade = "11 - METRO QUADRADO", Cell latitude = "-16.6869");

    std::vector<std::string> arquivo(Generator gerador, const std::string& codigo, int largura,
                                     const std::string& mes = "03") {
        return gera(gerador, codigo, mes, largura);
    }
};

// Fixed-width fields as the court files write them, for expected lines: text padded with
// blanks or cut (characters, not bytes); digits padded with zeros on the left.
std::string S(std::string_view texto, std::size_t largura);
std::string N(std::string_view digitos, std::size_t largura);
// `n` characters of a line from the character at `inicio` (counting from 0): the lines are
// UTF-8, so byte offsets would shift after an accented character.
std::string pedaco(std::string_view linha, std::size_t inicio, std::size_t n = std::string_view::npos);

}  // namespace lurpa::exporter::test
