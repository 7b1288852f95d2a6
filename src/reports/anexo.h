#pragma once
// The monthly annex statements: what every statement shares (the entity and month chosen, the
// signatories, the logo) and the list of statements in the order the annex window shows them.
// Each statement reads its data from the accounting database and describes its printout as
// a report of the report layer; the window previews it, the command line writes it to PDF.

#include <cstdint>
#include <string>
#include <vector>

#include "base/date.h"
#include "db/firebird.h"
#include "reports/layer/report.h"

namespace lurpa::reports {

// The signature row of the statements (PARAMRELATORIO, ID 1).
struct Assinaturas {
    bool mostrar = false;  // ASSINAR577 = 'S'
    struct Signatario {
        std::string nome, cargo, cpf;
    };
    Signatario signatarios[3];  // NOME1/CARGO1/CPF1, NOME2/CARGO2/CPF2, NOME3/CARGO3/CPF13
};

// Everything a statement needs besides its own queries.
struct ContextoAnexo {
    std::int64_t entidade = 0;   // the entity number (the first four characters of the choice)
    int mes = 0;                 // 1-12
    int ano = 0;                 // the fiscal year (MEXER)
    std::string ppEntidade;      // the entity choice as shown ("0001-PREFEITURA MUNICIPAL")
    std::string ppMes;           // "Março de 2018"
    bool novoEmentario = false;  // the new revenue classification is in force
    Assinaturas assinaturas;
    std::string logo;            // the logo's encoded picture; empty: none

    Date inicioDoMes() const { return {ano, mes, 1}; }
    Date fimDoMes() const { return {ano, mes, diasDoMes(ano, mes)}; }
};

// The signature row; a missing row (or table) reads as "no signatures".
Assinaturas lerAssinaturas(db::Attachment& db);

// The logo of the statements: the first picture of table LOGO; empty when there is none.
std::string lerLogo(db::Attachment& db);

// The context of the entity and month choices as the annex window shows them ("0001-NOME",
// "03 - MARÇO"): the entity from the first four characters, the month from the first two, the
// fiscal year and the signatures and logo from the database. Throws std::invalid_argument
// when the texts do not start with a number.
ContextoAnexo contextoDoAnexo(db::Attachment& db, const std::string& entidadeTexto, const std::string& mesTexto,
                              int ano, bool novoEmentario);

struct DefinicaoAnexo {
    const char* numero;  // "01"
    const char* nome;    // "Rendas Locais"
    Report (*gera)(db::Attachment& db, const ContextoAnexo& contexto);
};

// The statements that can be printed, in the order of the annex window.
const std::vector<DefinicaoAnexo>& anexos();

// The statement numbered numero ("01", "1"); null when there is none.
const DefinicaoAnexo* anexoDeNumero(const std::string& numero);

// The statements, one function each.
Report anexo01RendasLocais(db::Attachment& db, const ContextoAnexo& c);
Report anexo02ListagemPagamentos(db::Attachment& db, const ContextoAnexo& c);
Report anexo03DespesaAPagar(db::Attachment& db, const ContextoAnexo& c);
Report anexo04Cronograma(db::Attachment& db, const ContextoAnexo& c);
Report anexo05AnaliticoPessoal(db::Attachment& db, const ContextoAnexo& c);
Report anexo06ComparativoDespesa(db::Attachment& db, const ContextoAnexo& c);
Report anexo07ComparativoReceita(db::Attachment& db, const ContextoAnexo& c);
Report anexo08Balancete(db::Attachment& db, const ContextoAnexo& c);
Report anexo09RelacaoEmpenhos(db::Attachment& db, const ContextoAnexo& c);
Report anexo10RestosAPagar(db::Attachment& db, const ContextoAnexo& c);
Report anexo11ReceitaDespesaExtra(db::Attachment& db, const ContextoAnexo& c);

}  // namespace lurpa::reports
