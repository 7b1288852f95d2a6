// ARE: the month's revenue annulments — reversals of collected revenue — by organ, unit and
// revenue code (record 10), by the bank account they left (record 11) and by source of funds
// (record 12).

#include "base/funcoes.h"
#include "export/monthly/bank.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"
#include "export/monthly/receita.h"

namespace lurpa::exporter {

namespace {

constexpr int kRegistro = 289;

// An annulment of ordinary revenue is a negative entry; of a reduction or a deduction, a
// positive one. A deduction is written with its whole court code, as REC writes it.
constexpr PartesDaReceita kAnulacoes{{
    {"and a.varec < 0 and b.codre not like '9%'", "sum(a.varec * -1)"},
    {"and a.varec > 0 and b.codre like '9%' and b.codre not like '95%'", "sum(a.varec)"},
    {"and b.codre like '95%' and a.varec > 0", "sum(a.varec)"},
}};

void gravaRubrica(TDMArqs& arqs, const db::Row& r) {
    arqs.GravaLinha(arqs.Ret("N", "10", 2)                                       // 1 record type
                    + arqs.Ret("N", r["CodOrgao"].asString(), 2)                 // 3 organ code
                    + arqs.Ret("N", r["CodUnidade"].asString(), 2)               // 5 unit code
                    + arqs.Ret("N", Peganumero(r["Rubrica"].asString()), 9)      // 7 revenue code
                    + arqs.Ret("V", r["VlReceita"].asString(), 13)               // 16 annulled in the month
                    + arqs.Ret("S", "ANULAÇÃO DE RECEITA", 255)                  // 29 justification
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));               // 284 sequence
}

void gravaConta(TDMArqs& arqs, const db::Row& c) {
    arqs.GravaLinha(arqs.Ret("N", "11", 2)                                       // 1 record type
                    + arqs.Ret("N", c["CodOrgao"].asString(), 2)                 // 3 organ code
                    + arqs.Ret("N", c["CodUnidade"].asString(), 2)               // 5 unit code
                    + arqs.Ret("N", Peganumero(c["Rubrica"].asString()), 9)      // 7 revenue code
                    + arqs.Ret("N", c["banco"].asString(), 3)                    // 16 bank
                    + arqs.Ret("N", c["agencia"].asString(), 4)                  // 19 agency
                    + arqs.Ret("N", c["conta"].asString(), 12)                   // 23 account
                    + arqs.Ret("S", c["dvconta"].asString(), 1)                  // 35 check digit
                    + arqs.Ret("N", c["tipoconta"].asString(), 2)                // 36 account type
                    + arqs.Ret("V", c["VlReceita"].asString(), 13)               // 38 annulled on the account
                    + arqs.Ret("S", "", 233)                                     // 51 filler
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));               // 284 sequence
}

void gravaFonte(TDMArqs& arqs, const db::Row& f) {
    arqs.GravaLinha(arqs.Ret("N", "12", 2)                                       // 1 record type
                    + arqs.Ret("N", f["CodOrgao"].asString(), 2)                 // 3 organ code
                    + arqs.Ret("N", f["CodUnidade"].asString(), 2)               // 5 unit code
                    + arqs.Ret("N", Peganumero(f["Rubrica"].asString()), 9)      // 7 revenue code
                    + arqs.Ret("N", f["banco"].asString(), 3)                    // 16 bank
                    + arqs.Ret("N", f["agencia"].asString(), 4)                  // 19 agency
                    + arqs.Ret("N", f["conta"].asString(), 12)                   // 23 account
                    + arqs.Ret("N", f["dvconta"].asString(), 1)                  // 35 check digit, a letter as "0"
                    + arqs.Ret("N", f["tipoconta"].asString(), 2)                // 36 account type
                    + arqs.Ret("N", fonteDeRecursos(f), 6)                       // 38 source of funds
                    + arqs.Ret("V", f["VlReceita"].asString(), 13)               // 44 annulled from the source
                    + arqs.Ret("S", "", 227)                                     // 57 filler
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));               // 284 sequence
}

}  // namespace

void ARE(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo(nomeArquivoMensal("ARE", mes, arqs.Exerc));
    const int m = mesDoArquivo(mes);
    const auto porRubrica = lancamentosDoMes(DetalheDaReceita::Rubrica, kAnulacoes, arqs.TodasEntidades, m);
    const db::DataSet rubricas = arqs.SQL(porRubrica.sql, porRubrica.params);
    const auto porConta = lancamentosDoMes(DetalheDaReceita::Conta, kAnulacoes, arqs.TodasEntidades, m);
    const db::DataSet contas = arqs.Consulta(porConta.sql, porConta.params);
    const auto porFonte = lancamentosDoMes(DetalheDaReceita::Fonte, kAnulacoes, arqs.TodasEntidades, m);
    const db::DataSet fontes = arqs.Consulta(porFonte.sql, porFonte.params);

    for (const db::Row r : rubricas) {
        gravaRubrica(arqs, r);
        for (const db::Row c : contasDaRubrica(contas, r)) {
            gravaConta(arqs, c);
            for (const db::Row f : fontesDaConta(fontes, c)) gravaFonte(arqs, f);
        }
    }
    arqs.Fechar_Arquivo(kRegistro - 8);
}

}  // namespace lurpa::exporter
