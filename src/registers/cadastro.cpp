/*
 * Implements the shared register flow: a Cadastro wraps one editable data set over a query,
 * together with the connection, the window's check and an optional new-row initializer. The
 * buttons call inserir or alterar to put a row in edit, checa to run the check, and then grava to
 * post and apply it; exclui and cancela end the other paths. Saves and deletes apply with
 * OnRefusal::RollBackAll, and each refusal reaches Tratar_Erro through the hook set in the
 * constructor. After a successful save or a cancel, abre reads the list again.
 */
#include "registers/cadastro.h"

#include <algorithm>

#include "app/app_exception.h"
#include "base/messenger.h"

namespace lurpa::registers {

const char* const kSqlPesquisaEntidades =
    "Select Empresa as Entidade, nome as \"Descrição\" from Tabempresa order by nome asc";
const char* const kSqlPesquisaUnidades =
    "Select Poder as \"Poder\", Orgao \"Orgão\", Unidade as \"Unidade\", nome as \"Descrição\" from tabunidade "
    "where poder <> 99 order by nome asc";

// Only the space character counts as blank: a tab or any other character makes the value
// non-blank, while an empty text is blank because all_of over an empty range is true.
bool vazio(const db::Field& campo) {
    if (campo.isNull()) return true;
    const std::string texto = campo.asString();
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' '; });
}

// Fields are tested in the list's order and the first blank one wins; e.g. with MESREF filled and
// VLCONCGARANTIA null, the result carries VLCONCGARANTIA and its message. An empty list gives
// nullopt.
std::optional<Recusa> primeiroVazio(const db::Record& r, std::initializer_list<Obrigatorio> campos) {
    for (const Obrigatorio& o : campos) {
        if (vazio(r[o.campo])) return Recusa{o.campo, o.mensagem};
    }
    return std::nullopt;
}

// The entity exists when the query returns at least one row.
bool entidadeValida(db::Attachment& conexao, std::int64_t empresa) {
    return !conexao.query("Select empresa, nome from tabempresa where empresa = ? ", {empresa}).empty();
}

bool unidadeValida(db::Attachment& conexao, const std::string& poder, const std::string& orgao,
                   const std::string& unidade) {
    return !conexao
                .query("Select Poder as \"Poder\", Orgao \"Orgão\", Unidade as \"Unidade\", nome as \"Descrição\" "
                       "from tabunidade where poder <> 99 and poder = ? and orgao = ? and unidade = ? ",
                       {poder, orgao, unidade})
                .empty();
}

// The order matters: asInt is only reached once EMPRESA is not blank, and the unit is looked up
// only after the entity passed. A blank in any of the three unit columns is reported on PODER, so
// the focus goes to the branch control.
std::optional<Recusa> checaEntidadeEUnidade(db::Attachment& conexao, const db::Record& r) {
    if (vazio(r["EMPRESA"])) return Recusa{"EMPRESA", "Entidade não informada!!!"};
    if (!entidadeValida(conexao, r["EMPRESA"].asInt())) return Recusa{"EMPRESA", "Entidade Inválida!!!"};
    if (vazio(r["PODER"]) || vazio(r["ORGAO"]) || vazio(r["UNIDADE"]))
        return Recusa{"PODER", "Unidade Executora não informada!!!"};
    if (!unidadeValida(conexao, r["PODER"].asString(), r["ORGAO"].asString(), r["UNIDADE"].asString()))
        return Recusa{"PODER", "Unidade Executora Inválida!!!"};
    return std::nullopt;
}

Cadastro::Cadastro(db::Attachment& conexao, std::string nome, db::Sql consulta, db::WriteBack destino,
                   Checagem checagem, Inicio inicio)
    : cds(std::move(nome), std::move(destino)), conexao_(conexao), checagem_(std::move(checagem)),
      inicio_(std::move(inicio)) {
    cds.setQuery(std::move(consulta));
    // Every refused change's message goes to Tratar_Erro; the data set and change kind are
    // ignored.
    cds.hooks.onRefused = [](db::EditableDataSet&, db::ChangeKind, const std::string& mensagem) {
        Tratar_Erro(mensagem);
    };
}

void Cadastro::abre() { cds.open(conexao_); }

void Cadastro::inserir() {
    cds.append();
    // inicio_ defaults to empty, so it runs only when set, and only after append has created the
    // row it fills.
    if (inicio_) inicio_(cds);
}

bool Cadastro::alterar() {
    if (cds.empty()) {
        showMessage("Não há registros para Alterar!!!");
        return false;
    }
    cds.edit();
    return true;
}

std::optional<Recusa> Cadastro::checa() { return checagem_(conexao_, cds.current()); }

bool Cadastro::grava() {
    try {
        // post comes first so the edited row joins the pending changes. A positive count from
        // applyUpdates is treated as a refusal, which the hook has already reported; the list is
        // not read again, so the row stays as it was. An exception from post or applyUpdates shows
        // its text instead.
        cds.post();
        if (cds.applyUpdates(conexao_, db::OnRefusal::RollBackAll) > 0) return false;
        abre();
        showMessage("Registro gravado com Sucesso!!!");
        return true;
    } catch (const std::exception& e) {
        showMessage(std::string("Erro ao Gravar!!!\rErro: ") + e.what());
        return false;
    }
}

bool Cadastro::exclui() {
    if (cds.empty()) {
        showMessage("Não há registros para Excluir!!!");
        return false;
    }
    const MessageBox pergunta{"Atenção", "Deseja realmente excluir o registro?", MsgKind::Confirmation,
                              MsgButtons::YesNo};
    if (messenger().show(pergunta) != MsgAnswer::Yes) return false;
    // The position is taken before remove so that, after a refusal, the cursor can go back to the
    // same place in the reread list; if the list has become shorter than that, the cursor stays
    // where abre left it.
    const std::size_t linha = cds.recNo();
    try {
        cds.remove();
        if (cds.applyUpdates(conexao_, db::OnRefusal::RollBackAll) > 0) {
            // The row is kept: read again, in its place in the list.
            cds.cancelUpdates();
            abre();
            if (linha < cds.size()) cds.moveTo(linha);
            return false;
        }
        showMessage("Registro Excluído com Sucesso!!!");
        return true;
    } catch (const std::exception& e) {
        // The pending delete is dropped here so that it is not applied later with another change.
        cds.cancelUpdates();
        showMessage(std::string("Erro ao Excluir!!!\rErro: ") + e.what());
        return false;
    }
}

void Cadastro::cancela() {
    // cancel drops the row in edit, cancelUpdates drops the pending changes, and abre reads the
    // list again.
    cds.cancel();
    cds.cancelUpdates();
    abre();
}

}  // namespace lurpa::registers
