// UOC: the budget units of the organ, each followed by its organ's responsible persons in
// office in the month — heads and other managers (records 11), the accountant (12), the head
// of internal control (13) and the head of the legal department (14). Every unit of an organ
// repeats the same persons.

#include <algorithm>
#include <vector>

#include "base/funcoes.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {
namespace {

struct Periodo {
    std::string inicio;
    std::string fim;
};

// The units with budget expense or revenue allocations, commitments of earlier years or
// extra-budgetary accounts in the entity. The consolidation number is the unit code plus 50
// for units of type 4 in organs of type "01".
db::DataSet consultaUnidades(TDMArqs& arqs) {
    const std::string colunas =
        "SELECT DISTINCT C.CODAUDESP AS CODORGAO, B.CODAUDESP AS CODUNIDADE, B.NOME AS DESCRICAO, "
        "CASE WHEN (" + tipoOrgaoCase("C") + ") = 1 AND B.CODTCE = 4 THEN B.CODAUDESP + 50 ELSE '00' END "
        "AS NUMCONSOLIDACAO ";
    const std::string empresa = "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA ";
    const std::string& e = arqs.TodasEntidades;
    return arqs.SQL(
        colunas + "FROM DESDIS A INNER JOIN TABUNIDADE B ON B.CODLO = A.CODLO " + empresa +
            "WHERE A.EXTRA = 'N' AND A.EMPRESA = ? "
            "UNION " +
            colunas + "FROM RECDIS A INNER JOIN TABUNIDADE B ON B.CODLO = A.CODLOREC " + empresa +
            "WHERE A.EXTRA = 'N' AND A.EMPRESA = ? "
            "UNION " +
            colunas + "FROM DESPES D INNER JOIN DESDIS A ON A.FICHA = D.FICHA "
                      "INNER JOIN TABUNIDADE B ON B.CODLO = D.CODLO_ANT " + empresa +
            "WHERE A.BALCO LIKE '3211%' AND A.EMPRESA = ? "
            "UNION " +
            colunas + "FROM EXTRA A INNER JOIN TABUNIDADE B ON B.CODLO = A.CODLO_EX " + empresa +
            "WHERE A.BALCO NOT LIKE '3211%' AND A.BALCO NOT LIKE '3237%' AND A.EMPRESA = ?",
        {e, e, e, e});
}

// The entity's persons in office in the month, of every type.
db::DataSet consultaResponsaveis(TDMArqs& arqs, const std::string& mes) {
    const CondicaoSql emExercicio = responsavelEmExercicio("b", mes, arqs.Exerc);
    db::Params params = emExercicio.params;
    params.emplace_back(arqs.TodasEntidades);
    return arqs.Consulta(
        "select a.codAudesp as CodOrgao, substring(b.tipo_resp from 1 for 1) as TipoResp, b.cpf as cpfgestor, "
        "b.data_inicio as dtInicio, b.data_fim as dtFim, a.cgc as CNPJOrgao, b.nome as NomeGestor, "
        "b.cargo as CargoGestor, b.endereco||','||coalesce(b.numero,0) as LograResGestor, "
        "b.bairro as SetorLograGestor, b.municipio as cidadeLograGestor, b.estado as UgCidadeLograGestor, "
        "b.cep as CEPLograGestor, b.dddfone||b.fone as FoneGestor, b.email as emailGestor, b.crc, "
        "b.uf_crc as ufcrc, b.oab, b.ufoab, b.provimento, b.cnpj_empresa_terc, b.razao_empresa_terc, "
        "b.escolaridade "
        "from tabempresa a left join responsaveis b on b.empresa = a.empresa" + emExercicio.sql +
        "where a.empresa = ?",
        params);
}

std::string registro10(TDMArqs& arqs, const db::Row& u) {
    return arqs.Ret("N", "10", 2)                                   //   1 record type
           + arqs.Ret("N", u["CODORGAO"].asString(), 2)             //   3 organ code
           + arqs.Ret("N", u["CODUNIDADE"].asString(), 2)           //   5 unit code
           + arqs.Ret("S", u["DESCRICAO"].asString(), 50)           //   7 unit name
           + arqs.Ret("N", u["NUMCONSOLIDACAO"].asString(), 2)      //  57 consolidation number
           + arqs.Ret("S", "", 326)                                 //  59 filler
           + arqs.Ret("N", std::to_string(arqs.Seq), 6);            // 385 line number
}

// Positions 1 to 17, the same in records 11 to 14.
std::string cabecalhoPessoa(TDMArqs& arqs, const char* registro, const db::Row& u, const db::Row& p) {
    return arqs.Ret("N", registro, 2)                               //   1 record type
           + arqs.Ret("N", u["CODORGAO"].asString(), 2)             //   3 organ code
           + arqs.Ret("N", u["CODUNIDADE"].asString(), 2)           //   5 unit code
           + arqs.Ret("N", p["cpfgestor"].asString(), 11);          //   7 person's CPF
}

// Heads of the organ and other managers (types 1, 2 and 3).
void gravaRegistro11(TDMArqs& arqs, const db::Row& u, const db::Row& p, const Periodo& periodo) {
    arqs.GravaLinha(cabecalhoPessoa(arqs, "11", u, p)
                    + arqs.Ret("S", periodo.inicio, 8)                          //  18 period start
                    + arqs.Ret("N", p["TipoResp"].asString(), 1)                //  26 person type
                    + arqs.Ret("S", periodo.fim, 8)                             //  27 period end
                    + arqs.Ret("S", p["NomeGestor"].asString(), 50)             //  35 name
                    + arqs.Ret("S", p["CargoGestor"].asString(), 50)            //  85 position
                    + arqs.Ret("S", p["LograResGestor"].asString(), 50)         // 135 street and number
                    + arqs.Ret("S", p["SetorLograGestor"].asString(), 20)       // 185 district
                    + arqs.Ret("S", p["cidadeLograGestor"].asString(), 20)      // 205 city
                    + arqs.Ret("S", p["UgCidadeLograGestor"].asString(), 2)     // 225 state
                    + arqs.Ret("N", p["CEPLograGestor"].asString(), 8)          // 227 postal code
                    + arqs.Ret("N", p["FoneGestor"].asString(), 10)             // 235 telephone
                    + arqs.Ret("S", p["emailGestor"].asString(), 80)            // 245 e-mail
                    + arqs.Ret("N", p["escolaridade"].asString(), 2)            // 325 education level
                    + arqs.Ret("S", "", 58)                                     // 327 filler
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));              // 385 line number
}

// The accountant (type 4), with the accounting registration.
void gravaRegistro12(TDMArqs& arqs, const db::Row& u, const db::Row& p, const Periodo& periodo) {
    arqs.GravaLinha(cabecalhoPessoa(arqs, "12", u, p)
                    + arqs.Ret("S", periodo.inicio, 8)                          //  18 period start
                    + arqs.Ret("S", periodo.fim, 8)                             //  26 period end
                    + arqs.Ret("S", p["NomeGestor"].asString(), 50)             //  34 name
                    + arqs.Ret("S", p["crc"].asString(), 11)                    //  84 CRC
                    + arqs.Ret("S", p["ufcrc"].asString(), 2)                   //  95 CRC state
                    + arqs.Ret("N", p["provimento"].asString(), 2)              //  97 appointment code
                    + arqs.Ret("N", p["cnpj_empresa_terc"].asString(), 14)      //  99 firm's CNPJ
                    + arqs.Ret("S", p["razao_empresa_terc"].asString(), 80)     // 113 firm's name
                    + arqs.Ret("S", p["LograResGestor"].asString(), 50)         // 193 street and number
                    + arqs.Ret("S", p["SetorLograGestor"].asString(), 20)       // 243 district
                    + arqs.Ret("S", p["cidadeLograGestor"].asString(), 20)      // 263 city
                    + arqs.Ret("S", p["UgCidadeLograGestor"].asString(), 2)     // 283 state
                    + arqs.Ret("N", p["CEPLograGestor"].asString(), 8)          // 285 postal code
                    + arqs.Ret("N", p["FoneGestor"].asString(), 10)             // 293 telephone
                    + arqs.Ret("S", p["emailGestor"].asString(), 80)            // 303 e-mail
                    + arqs.Ret("N", p["escolaridade"].asString(), 2)            // 383 education level
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));              // 385 line number
}

// The head of internal control (type 5).
void gravaRegistro13(TDMArqs& arqs, const db::Row& u, const db::Row& p, const Periodo& periodo) {
    arqs.GravaLinha(cabecalhoPessoa(arqs, "13", u, p)
                    + arqs.Ret("S", periodo.inicio, 8)                          //  18 period start
                    + arqs.Ret("S", periodo.fim, 8)                             //  26 period end
                    + arqs.Ret("S", p["NomeGestor"].asString(), 50)             //  34 name
                    + arqs.Ret("S", p["LograResGestor"].asString(), 50)         //  84 street and number
                    + arqs.Ret("S", p["SetorLograGestor"].asString(), 20)       // 134 district
                    + arqs.Ret("S", p["cidadeLograGestor"].asString(), 20)      // 154 city
                    + arqs.Ret("S", p["UgCidadeLograGestor"].asString(), 2)     // 174 state
                    + arqs.Ret("N", p["CEPLograGestor"].asString(), 8)          // 176 postal code
                    + arqs.Ret("N", p["FoneGestor"].asString(), 10)             // 184 telephone
                    + arqs.Ret("S", p["emailGestor"].asString(), 80)            // 194 e-mail
                    + arqs.Ret("N", p["escolaridade"].asString(), 2)            // 274 education level
                    + arqs.Ret("S", "", 109)                                    // 276 filler
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));              // 385 line number
}

void validaOab(TDMArqs& arqs, const db::Row& p) {
    const std::string oab = p["oab"].asString();
    if (!Empty(oab) && oab != "0") return;
    arqs.Log("Advertência", "Número OAB do responsável do setor jurídico com preenchimento obrigatório.", "A",
             arqs.Arq, "O número da OBA do responsável do setor jurídico não pode ser vazio ou \"0\".",
             "Entre em \"Configurações > Aba \"Responsáveis\" \" no módulo do gerador e altere o cadastro do "
             "responsável do setor jurídico, informando um número OAB válido.",
             arqs.Seq);
}

// The head of the legal department (type 6), with the lawyer registration.
void gravaRegistro14(TDMArqs& arqs, const db::Row& u, const db::Row& p, const Periodo& periodo) {
    validaOab(arqs, p);
    arqs.GravaLinha(cabecalhoPessoa(arqs, "14", u, p)
                    + arqs.Ret("S", periodo.inicio, 8)                          //  18 period start
                    + arqs.Ret("S", periodo.fim, 8)                             //  26 period end
                    + arqs.Ret("S", p["NomeGestor"].asString(), 50)             //  34 name
                    + arqs.Ret("N", p["oab"].asString(), 8)                     //  84 OAB
                    + arqs.Ret("S", p["ufoab"].asString(), 2)                   //  92 OAB state
                    + arqs.Ret("N", p["provimento"].asString(), 2)              //  94 appointment code
                    + arqs.Ret("N", p["cnpj_empresa_terc"].asString(), 14)      //  96 firm's CNPJ
                    + arqs.Ret("S", p["razao_empresa_terc"].asString(), 80)     // 110 firm's name
                    + arqs.Ret("S", p["LograResGestor"].asString(), 50)         // 190 street and number
                    + arqs.Ret("S", p["SetorLograGestor"].asString(), 20)       // 240 district
                    + arqs.Ret("S", p["cidadeLograGestor"].asString(), 20)      // 260 city
                    + arqs.Ret("S", p["UgCidadeLograGestor"].asString(), 2)     // 280 state
                    + arqs.Ret("N", p["CEPLograGestor"].asString(), 8)          // 282 postal code
                    + arqs.Ret("N", p["FoneGestor"].asString(), 10)             // 290 telephone
                    + arqs.Ret("S", p["emailGestor"].asString(), 80)            // 300 e-mail
                    + arqs.Ret("S", "", 5)                                      // 380 filler
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));              // 385 line number
}

using GravaPessoa = void (*)(TDMArqs&, const db::Row&, const db::Row&, const Periodo&);

// The person types after each unit, in the file's order, and the record each is written as.
struct GrupoDeResponsaveis {
    std::vector<std::string> tipos;
    GravaPessoa grava;
};

const std::vector<GrupoDeResponsaveis>& gruposDeResponsaveis() {
    static const std::vector<GrupoDeResponsaveis> grupos = {
        {{"1", "2"}, gravaRegistro11},
        {{"3"}, gravaRegistro11},
        {{"4"}, gravaRegistro12},
        {{"5"}, gravaRegistro13},
        {{"6"}, gravaRegistro14},
    };
    return grupos;
}

bool doGrupo(const db::Row& pessoa, const GrupoDeResponsaveis& grupo) {
    const std::string tipo = pessoa["TipoResp"].asString();
    return std::find(grupo.tipos.begin(), grupo.tipos.end(), tipo) != grupo.tipos.end();
}

// The unit's organ's persons, narrowed by typed equality of the organ code: a unit whose
// organ has no court code matches only persons with an empty organ code, and nothing fails.
void gravaResponsaveis(TDMArqs& arqs, const db::Row& unidade, const db::DataSet& responsaveis,
                       const Periodo& periodo) {
    const std::vector<db::Row> doOrgao = filtra(responsaveis, unidade, {{"CodOrgao", "CODORGAO"}});
    for (const GrupoDeResponsaveis& grupo : gruposDeResponsaveis()) {
        for (const db::Row& pessoa : doOrgao) {
            if (doGrupo(pessoa, grupo)) grupo.grava(arqs, unidade, pessoa, periodo);
        }
    }
}

}  // namespace

void UOC(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo(nomeArquivoMensal("UOC", mes, arqs.Exerc));
    const db::DataSet unidades = consultaUnidades(arqs);
    const db::DataSet responsaveis = consultaResponsaveis(arqs, mes);
    const Periodo periodo{primeiroDiaDoMes(mes, arqs.Exerc), ultimoDiaDoMes(mes, arqs.Exerc)};

    for (const db::Row unidade : unidades) {
        arqs.GravaLinha(registro10(arqs, unidade));
        gravaResponsaveis(arqs, unidade, responsaveis, periodo);
    }
    arqs.Fechar_Arquivo(382);
}

}  // namespace lurpa::exporter
