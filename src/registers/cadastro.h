#pragma once
// What the register windows share (the debts, their movements, the fiscal-responsibility
// complements): a data set over one table, browsed and edited a row at a time, and the
// flows of their buttons. Boxes go through the messenger; every change the database refuses
// goes to the error translation (Tratar_Erro), and the whole save or delete is then undone.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "db/editable_dataset.h"
#include "db/firebird.h"
#include "db/sql.h"

namespace lurpa::registers {

// A check that failed: the column whose control takes the focus, and the message.
struct Recusa {
    std::string campo;
    std::string mensagem;
    friend bool operator==(const Recusa&, const Recusa&) = default;
};

// Blank: null, or a text of blanks only.
bool vazio(const db::Field& campo);

// The first blank column of the list, in its order, with its message.
struct Obrigatorio {
    const char* campo;
    const char* mensagem;
};
std::optional<Recusa> primeiroVazio(const db::Record& r, std::initializer_list<Obrigatorio> campos);

// The lookups' and the checks' queries.
extern const char* const kSqlPesquisaEntidades;  // "Entidade", "Descrição"
extern const char* const kSqlPesquisaUnidades;   // "Poder", "Orgão", "Unidade", "Descrição"

// Whether the entity exists.
bool entidadeValida(db::Attachment& conexao, std::int64_t empresa);
// Whether the unit exists and is not of branch 99.
bool unidadeValida(db::Attachment& conexao, const std::string& poder, const std::string& orgao,
                   const std::string& unidade);

// The entity and unit checks that open the debt's and the complement's: the entity
// informed and valid, the unit informed and valid (the focus on the branch).
std::optional<Recusa> checaEntidadeEUnidade(db::Attachment& conexao, const db::Record& r);

class Cadastro {
public:
    // The checks of "&Confirmar", in order; the first that fails stops the save.
    using Checagem = std::function<std::optional<Recusa>(db::Attachment&, const db::Record&)>;
    // The new row's first values.
    using Inicio = std::function<void(db::EditableDataSet&)>;

    Cadastro(db::Attachment& conexao, std::string nome, db::Sql consulta, db::WriteBack destino, Checagem checagem,
             Inicio inicio = {});
    Cadastro(const Cadastro&) = delete;
    Cadastro& operator=(const Cadastro&) = delete;

    db::EditableDataSet cds;
    db::Attachment& conexao() { return conexao_; }

    // The list read again (the cursor on its first row).
    void abre();
    // "&Inserir": a new row with its first values.
    void inserir();
    // "&Alterar": false (with "Não há registros para Alterar!!!") when the list is empty.
    bool alterar();
    // "&Confirmar": the first failing check, if any (nothing is saved then).
    std::optional<Recusa> checa();
    // The save once the checks pass: the row posted and written in one transaction, rolled
    // back when the database refuses it (the refusal translated; the row stays in edit).
    // On success the list is read again and "Registro gravado com Sucesso!!!" shown.
    bool grava();
    // "&Excluir": asks, then deletes the current row in one transaction. "Registro Excluído com
    // Sucesso!!!" only when the database applied it; a refusal is translated and the row kept.
    bool exclui();
    // "Cancela&r": changes not written are dropped and the list read again.
    void cancela();

private:
    db::Attachment& conexao_;
    Checagem checagem_;
    Inicio inicio_;
};

}  // namespace lurpa::registers
