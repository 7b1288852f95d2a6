/*
 * Reads the court's XML list of municipalities and organs into rows, one per MUNICIPIO element,
 * each field taken from the attribute of the same name.
 */
#include "config/ui/municipios_tce.h"

#include <QFile>
#include <QXmlStreamReader>

namespace lurpa::ui {

std::vector<MunicipioTce> carregaMunicipios(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    std::vector<MunicipioTce> rows;
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("MUNICIPIO")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        rows.push_back({a.value("CodMunicipio").toString(), a.value("Municipio").toString(),
                        a.value("codOrgao").toString(), a.value("Orgao").toString(), a.value("Tipo").toString(),
                        a.value("CodTipoOrgao").toString()});
    }
    // A parse error discards the rows already read, so the list is all or none.
    if (xml.hasError()) return {};
    return rows;
}

}  // namespace lurpa::ui
