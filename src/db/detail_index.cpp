#include "db/detail_index.h"

#include <stdexcept>

namespace lurpa::db {
namespace {

bool isNumber(const Value& v) {
    return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<Decimal>(v);
}

// The text a field compares by: numbers by value (their shortest text is one per value),
// the rest by their text form. Each part is prefixed by its length, so no value can run
// into the next one.
void appendKeyPart(std::string& key, const Field& f) {
    const std::string texto = isNumber(f.value()) ? f.asDecimal().toShortest(',') : f.asString();
    key += std::to_string(texto.size());
    key += ':';
    key += texto;
}

std::string keyOf(const Row& row, const std::vector<std::string>& colunas) {
    std::string key;
    for (const auto& c : colunas) appendKeyPart(key, row[c]);
    return key;
}

}  // namespace

bool mesmoValor(const Field& a, const Field& b) {
    if (isNumber(a.value()) && isNumber(b.value())) return a.asDecimal() == b.asDecimal();
    return a.asString() == b.asString();
}

DetailIndex::DetailIndex(const DataSet& detalhe, std::vector<std::string> colunas) : colunas_(std::move(colunas)) {
    for (const Row r : detalhe) grupos_[keyOf(r, colunas_)].push_back(r);
}

const std::vector<Row>& DetailIndex::of(const Row& mestre, const std::vector<std::string>& colunas) const {
    if (colunas.size() != colunas_.size())
        throw std::logic_error("Mestre e detalhe com quantidades diferentes de colunas-chave");
    const auto it = grupos_.find(keyOf(mestre, colunas));
    return it == grupos_.end() ? nenhum_ : it->second;
}

}  // namespace lurpa::db
