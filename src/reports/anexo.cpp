/*
 * Reads the parts that every annex statement shares and keeps the table of statements.
 * contextoDoAnexo parses the entity and month texts and rejects them when they give no number or
 * give a month outside 1 to 12. It then adds the signature row and the logo through lerAssinaturas
 * and lerLogo. anexos holds the fixed numbered list with one generating function per entry, and
 * anexoDeNumero finds an entry by a number of one or two digits, returning a pointer into that
 * list.
 */
#include "reports/anexo.h"

#include <stdexcept>

#include "base/funcoes.h"

namespace lurpa::reports {

Assinaturas lerAssinaturas(db::Attachment& db) {
    Assinaturas a;
    const db::DataSet row = db.query("SELECT * FROM PARAMRELATORIO WHERE ID = 1");
    // With no row, every signatory stays empty and mostrar stays false.
    if (row.empty()) return a;
    const db::Row r = row[0];
    a.mostrar = r["ASSINAR577"].asString() == "S";
    // The CPF column names come from this array, not from the counter: the third signatory reads
    // CPF13, while NOME3 and CARGO3 follow the counter.
    const char* cpfs[] = {"CPF1", "CPF2", "CPF13"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        a.signatarios[i] = {r["NOME" + n].asString(), r["CARGO" + n].asString(), r[cpfs[i]].asString()};
    }
    return a;
}

std::string lerLogo(db::Attachment& db) {
    // When several logos are stored, the one with the lowest CODIGO is used.
    const db::DataSet rows = db.query("SELECT FIRST 1 LOGO FROM LOGO WHERE LOGO IS NOT NULL ORDER BY CODIGO");
    return rows.empty() ? std::string() : rows[0]["LOGO"].asString();
}

ContextoAnexo contextoDoAnexo(db::Attachment& db, const std::string& entidadeTexto, const std::string& mesTexto,
                              int ano, bool novoEmentario) {
    // Only the first four characters are looked at for the entity and the first two for the month,
    // as in "0001-NOME" and "03 - MARÇO".
    const std::string entidade = Peganumero(entidadeTexto.substr(0, 4));
    const std::string mes = Peganumero(mesTexto.substr(0, 2));
    if (entidade.empty() || mes.empty()) throw std::invalid_argument("Selecione os filtros.");
    ContextoAnexo c;
    c.entidade = std::stoll(entidade);
    c.mes = std::stoi(mes);
    // A number that parses but is not a month, such as "13", is rejected with the same message.
    if (c.mes < 1 || c.mes > 12) throw std::invalid_argument("Selecione os filtros.");
    c.ano = ano;
    c.ppEntidade = entidadeTexto;
    c.ppMes = RETORNA_MES(mes, "") + " de " + std::to_string(ano);
    c.novoEmentario = novoEmentario;
    c.assinaturas = lerAssinaturas(db);
    c.logo = lerLogo(db);
    return c;
}

const std::vector<DefinicaoAnexo>& anexos() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // pointers that anexoDeNumero returns stay valid.
    static const std::vector<DefinicaoAnexo> lista{
        {"01", "Rendas Locais", &anexo01RendasLocais},
        {"02", "Listagem de Pagamentos", &anexo02ListagemPagamentos},
        {"03", "Despesa a Pagar", &anexo03DespesaAPagar},
        {"04", "Cronograma Mensal", &anexo04Cronograma},
        {"05", "Analítico de Pagamento (Pessoal)", &anexo05AnaliticoPessoal},
        {"06", "Comparativo Despesa", &anexo06ComparativoDespesa},
        {"07", "Comparativo Receita", &anexo07ComparativoReceita},
        {"08", "Balancete Financeiro", &anexo08Balancete},
        {"09", "Relação de Empenhos", &anexo09RelacaoEmpenhos},
        {"10", "Relação de Restos a Pagar", &anexo10RestosAPagar},
        {"11", "Relação Receita e Despesas Extras", &anexo11ReceitaDespesaExtra},
    };
    return lista;
}

const DefinicaoAnexo* anexoDeNumero(const std::string& numero) {
    const std::string digitos = Peganumero(numero);
    // The text must come back from Peganumero unchanged and have at most two characters, so "001"
    // and "1a" find nothing.
    if (digitos.empty() || digitos != numero || digitos.size() > 2) return nullptr;
    // A single digit gets a leading zero: "7" becomes "07" and matches statement 07.
    const std::string dois = digitos.size() == 1 ? "0" + digitos : digitos;
    for (const DefinicaoAnexo& a : anexos())
        if (dois == a.numero) return &a;
    return nullptr;
}

}  // namespace lurpa::reports
