#pragma once
// A small purchasing database for the procurement files (ABL, RPL, HBL, JGL, HML, PRL, ARP,
// DSI), over the bank files' fixture (entities 1 and 2; units "U1" (court unit 1) and "U2"
// (court unit 2) of entity 1). Every case starts with:
//   cost centres 1 (unit U1), 2 (unit U2) and 9 (a unit the court does not know);
//   products "P1" (PAPEL A4, box "CX", the court's unit 05) and "P2" (CANETA, "UN", 01);
//   suppliers 1 "ALFA LTDA" and 2 "BETA LTDA" (companies), 3 "MARIA SOUZA" (a person) and
//   4 "GAMMA INC" (a foreigner).

#include <string>
#include <string_view>
#include <vector>

#include "export/engine/layout.h"
#include "export/monthly/caixa_fixture.h"

namespace lurpa::exporter::test {

class LicitacaoTest : public CaixaTest {
protected:
    LicitacaoTest();

    // A concluded process of entity 1, year 2018, number 100 + numlic, homologated on dthom,
    // opened on 05/03/2018, called on 20/02/2018, judged on 06/03/2018, awarded on 15/03/2018.
    void processo(int numlic, const char* modlic, db::Date dthom, const char* criterio = "Menor Preco Unitario");
    // Sets one column of a process's CADLIC (or CADLICITACAO) row.
    void altera(std::string_view tabela, std::string_view coluna, Cell valor, int numlic);
    void item(int numlic, int item, Cell lote, const char* cadpro, const char* quantidade, const char* valor,
              Cell centroDeCusto);
    void lote(int numlic, const char* lote, const char* descricao);
    void sessao(int numlic, int sessao);
    // A status row of a session: an item, a lot (item null) or the whole process (both null).
    void status(int numlic, int sessao, Cell item, Cell lote, int itemp);
    void participante(int numlic, int sessao, int codif);
    void certidao(int codcrc, int codif, const char* descricao, const char* numero, db::Date emissao, db::Date fim);
    void apresenta(int codcrc, int numlic, int sessao, int codif);
    // A proposal of the session and the bidder's final proposal for it; a null discount is none.
    void proposta(int numlic, int sessao, int codif, int itemp, const char* quantidade, const char* valorFinal,
                  const char* desconto, int vencedor);
    void publicacao(int numlic, int codpubl, const char* edital, db::Date data, Cell veiculo);
    // A quotation of the process's item charged to a budget line of unit U1.
    void cotacao(int numlic, int item, int idCadorc, db::Date data, const char* valor);

    // Entity 1's address ("PRAÇA 1", "CENTRO", phone "(62) 3321-1000"), CEP and own supplier record.
    void enderecoDaEntidade(const char* cep, int codif);

    // s padded with blanks to n characters, as an "S" field.
    static std::string texto(const std::string& s, std::size_t n);
    // The record types of the lines.
    static std::vector<std::string> tipos(const std::vector<std::string>& linhas);
    // The field `nome` of a record `tipo` of the layout, read from a line.
    static std::string campo(const std::string& linha, const LayoutArquivo& layout, std::string_view tipo,
                             std::string_view nome);
};

}  // namespace lurpa::exporter::test
