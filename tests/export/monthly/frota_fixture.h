#pragma once
// A small accounting database for the fuel files (CVC, ECL): on top of the entities and units
// of CaixaTest, short ways to add the vehicles, cost centres, products, requisitions and the
// commitments for fuel that a case needs. Budget line 1 (entity 1, unit "U1", programme 0004,
// function 04, subfunction 122, action 2001) is there for the commitments.

#include "export/monthly/caixa_fixture.h"

namespace lurpa::exporter::test {

class FrotaTest : public CaixaTest {
protected:
    FrotaTest();

    // VEICULO; tipo is a VEICULO_TIPO code, bem a PT_CADPAT code (null for none).
    void veiculo(int sequencia, Cell modelo, Cell placa, Cell kmInicial, Cell kmAtual, Cell tipo = nullptr,
                 Cell vinculo = "PRÓPRIO", Cell horimetro = "N", Cell bem = nullptr, Cell ano = 2012,
                 Cell chassi = nullptr);
    void tipoDeVeiculo(int codigo, Cell descricao);
    // PT_CADPAT of entity 1 in the court's account `balco`, and that account's title (CONPLA_TCE).
    void bem(int codigo, const char* balco, Cell titulo);
    // CENTROCUSTO.
    void centro(int codigo, int empresa, Cell poder, Cell orgao, Cell unidade, Cell placa = nullptr);
    // CADEST.
    void produto(const char* cadpro, Cell descricao, Cell tipopro, Cell tipocomb = nullptr);
    // REQUI: an entry ("S", "N"), an issue ("N", "S"), or both.
    void requisicao(int id, db::Date dtpag, const char* entr, const char* said);
    // ICADREQ. Quantities as "12.5".
    void item(int requisicao, const char* cadpro, const char* quantidade, Cell placa = nullptr, Cell centro = nullptr,
              Cell km = nullptr, int empresa = 1);
    // DESPES on budget line 1: a commitment of `vadem` classified 3.3.90.30.<desdobro>.
    void empenho(int pkemp, int nempg, db::Date datae, const char* vadem, const char* desdobro,
                 Cell catecAnt2 = nullptr);
};

}  // namespace lurpa::exporter::test
