/*
 * Drives the annex window and the signature settings window against a throwaway installation, and
 * checks three things: what the user sees, what reaches the previewer and what lands in
 * paramrelatorio. The fixture seeds one cadcli row for 2018 in GO and three entities, one of them
 * incorporated, before the data module starts. janela() builds the annex window with a previewer
 * that only records each report's pages as text in previas_. messenger_ records every message box.
 * The derived fixture adds linha() to read the single settings row back as one string.
 */
#include "reports/ui/frm_anx_go.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "db/tdm.h"
#include "reports/layer/page_layout.h"
#include "reports/ui/frm_param_ass_go.h"
#include "support/recording_messenger.h"
#include "support/tavu_installation.h"
#include "support/ui/qt_events.h"

namespace lurpa::reports::ui {
namespace {

using test::settleEvents;

class FrmAnxGOTest : public ::testing::Test {
protected:
    // The rows go in before setDM and startUp so the module finds them when it starts. The
    // destructor undoes setDM, so no test leaves the pointer to a destroyed module behind.
    FrmAnxGOTest() : dm_(tavu_.iniFile()) {
        exec("insert into cadcli (mexer, est, empresa, cod_munic) values ('2018', 'GO', 1, '0987')");
        exec("insert into tabempresa (empresa, nome) values (1, 'Prefeitura')");
        exec("insert into tabempresa (empresa, nome) values (2, 'CÂMARA')");
        exec("insert into tabempresa (empresa, nome, incorporado) values (3, 'ANTIGA', 'S')");
        db::setDM(&dm_);
        dm_.startUp();
    }
    ~FrmAnxGOTest() override {
        // Events still queued by the test are processed while dm_ is still registered, before it
        // is unset.
        settleEvents();
        db::setDM(nullptr);
    }

    void exec(const std::string& sql) { tavu_.db().execute(sql); }

    std::unique_ptr<TfrmAnxGO> janela() {
        auto w = std::make_unique<TfrmAnxGO>(dm_);
        // Each preview is turned into text and kept, so tests can search the rendered pages
        // without a dialog.
        w->setPreviewer([this](const Report& r, QWidget*) { previas_.push_back(dumpPages(r)); });
        w->show();
        settleEvents();
        return w;
    }

    // Declaration order matters: tavu_ must precede dm_, which is built from its ini file, and
    // messenger_ is constructed first so it is installed before anything can show a box.
    test::RecordingMessenger messenger_;
    test::TavuInstallation tavu_;
    db::TDM dm_;
    std::vector<std::string> previas_;
};

TEST_F(FrmAnxGOTest, AStatementNeedsTheMonthAndTheEntity) {
    auto w = janela();
    EXPECT_EQ(w->windowTitle(), "Anexos");
    // Entities not incorporated into another, by name, as four digits, "-" and the name in upper case.
    ASSERT_EQ(w->cbEntidade()->count(), 2);
    EXPECT_EQ(w->cbEntidade()->itemText(0), QString::fromUtf8("0002-CÂMARA"));
    EXPECT_EQ(w->cbEntidade()->itemText(1), "0001-PREFEITURA");
    // Index 1 picks 0001-PREFEITURA, but no month is chosen, so the click is refused with an
    // information box and the item stays unchecked.
    w->cbEntidade()->setCurrentIndex(1);
    w->geraAnexo(w->lvAnexos()->topLevelItem(0));
    ASSERT_EQ(messenger_.shown.size(), 1u);
    EXPECT_EQ(messenger_.shown[0].text, "Selecione os filtros.");
    EXPECT_EQ(messenger_.shown[0].kind, MsgKind::Information);
    EXPECT_TRUE(previas_.empty());
    EXPECT_EQ(w->lvAnexos()->topLevelItem(0)->checkState(0), Qt::Unchecked);
}

TEST_F(FrmAnxGOTest, EachClickPreviewsTheStatementWithTheSignaturesWhenTheSettingsShowThem) {
    exec("insert into paramrelatorio (id, assinar577, nome1, cargo1, cpf1) values (1, 'N', 'ANA', 'PREFEITA', '1')");
    auto w = janela();
    // Index 2 is the month that the heading below shows as Março de 2018.
    w->cbMes()->setCurrentIndex(2);
    w->cbEntidade()->setCurrentIndex(1);
    QTreeWidgetItem* rendas = w->lvAnexos()->topLevelItem(0);
    EXPECT_EQ(rendas->text(1), "Rendas Locais");
    w->geraAnexo(rendas);
    // The setting changes between two clicks on the same open window, so each click must read
    // paramrelatorio afresh: the first preview has no signatures, the second has them.
    exec("update paramrelatorio set assinar577 = 'S'");
    w->geraAnexo(rendas);
    ASSERT_EQ(previas_.size(), 2u);
    EXPECT_TRUE(messenger_.shown.empty());
    // A successful preview leaves the item's box checked.
    EXPECT_EQ(rendas->checkState(0), Qt::Checked);
    for (const std::string& p : previas_) {
        EXPECT_NE(p.find("QUADRO RENDAS LOCAIS  | Entidade: | 0001-PREFEITURA | Mês: | Março de 2018"),
                  std::string::npos)
            << p;
        // No movements were inserted, so the statement's total is zero.
        EXPECT_NE(p.find("TOTAL | 0,00"), std::string::npos);
    }
    EXPECT_EQ(previas_[0].find("PREFEITA"), std::string::npos);
    EXPECT_NE(previas_[1].find("| ANA | PREFEITA | CPF: 1"), std::string::npos) << previas_[1];
}

class FrmParamAssGOTest : public FrmAnxGOTest {
protected:
    // Joins the six columns of row 1 with bars, or returns nenhuma when the row is absent. Empty
    // columns leave nothing between bars, as in N|ANA||||.
    std::string linha() {
        const db::DataSet r = tavu_.db().query(
            "select assinar577, nome1, cargo1, cpf1, nome2, cpf13 from paramrelatorio where id = 1");
        if (r.empty()) return "nenhuma";
        std::string out;
        for (std::size_t c = 0; c < r.columns().size(); ++c) out += (c ? "|" : "") + r[0][c].asString();
        return out;
    }
};

TEST_F(FrmParamAssGOTest, OkWritesTheRowAndCancelaDropsTheChanges) {
    exec("insert into paramrelatorio (id, assinar577, nome1, cargo1, cpf1) values (1, 'N', 'ANA', 'PREFEITA', '1')");
    {
        TFrmParamAssGO janela(dm_.Conexao());
        janela.show();
        settleEvents();
        EXPECT_EQ(janela.windowTitle(), "Cadastro de Parametros");
        EXPECT_EQ(janela.edit("NOME1")->text(), "ANA");
        EXPECT_FALSE(janela.chkAssinar()->isChecked());
        janela.edit("NOME2")->setText("BIA");
        janela.edit("CPF13")->setText("333");
        janela.chkAssinar()->setChecked(true);
        janela.btnOk()->click();
        // After OK the cancel button reads Fechar and the window is hidden.
        EXPECT_EQ(janela.btnCancela()->text(), "Fechar");
        EXPECT_FALSE(janela.isVisible());
    }
    EXPECT_EQ(linha(), "S|ANA|PREFEITA|1|BIA|333");
    {
        TFrmParamAssGO janela(dm_.Conexao());
        janela.show();
        settleEvents();
        janela.edit("NOME1")->setText("OUTRA");
        // Cancel must drop OUTRA, so the row read afterwards is the same as after the first save.
        janela.btnCancela()->click();
    }
    EXPECT_EQ(linha(), "S|ANA|PREFEITA|1|BIA|333");
}

// With no row yet, saving inserts id 1. assinar577 comes out N because the box was left unchecked.
TEST_F(FrmParamAssGOTest, ADatabaseWithoutTheRowGetsItOnTheFirstSave) {
    TFrmParamAssGO janela(dm_.Conexao());
    janela.show();
    settleEvents();
    janela.edit("NOME1")->setText("ANA");
    janela.btnOk()->click();
    EXPECT_EQ(linha(), "N|ANA||||");
    EXPECT_TRUE(messenger_.shown.empty());
}

}  // namespace
}  // namespace lurpa::reports::ui
