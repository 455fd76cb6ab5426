#include "ApoioDeclaracoes.h"
#include "ApoioJanelasSped.h"
#include "JanelasDeclaracoes.h"
#include "arquivo/Relogio.h"
#include "interface/DialogosArquivo.h"
#include "interface/Mensagens.h"
#include "interface/RegistroJanelas.h"
#include "programa/Programa.h"
#include "sped/fiscal/LeiauteSpedFiscal.h"
#include "sped/fiscal/frmSpedFiscal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class frmSpedFiscalTeste : public JanelaSpedTeste<DeclaracoesTeste> {
protected:
    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        preparaJanelas(QDateTime({2024, 4, 5}, {9, 30}), u"LOJA/ANA"_s);
        sql("UPDATE empresas SET codmuniibge = '4205407' WHERE codigo_empresa = ?", {Empresa});
    }
    std::unique_ptr<frmSpedFiscal> abre() const
    {
        return JanelaSpedTeste::abre<frmSpedFiscal>(u"frmSpedFiscal"_s);
    }
};

// Each program writes, through the window, the file of a month without documents and the file of
// a February with the inventory of the year before; each passes the structural check.
TEST_P(frmSpedFiscalTeste, CadaProgramaGeraOMesVazioEFevereiroPelaJanela)
{
    struct Caso {
        Programa programa;
        int marco, fevereiro;
        const char* perfil;
    };
    for (const Caso& c : {Caso{Programa::Brevant, 51, 61, "A"}, Caso{Programa::Orlumo, 51, 61, "A"},
                          Caso{Programa::Tervano, 49, 59, "C"}}) {
        DefineProgramaAtual(c.programa);
        sql("DELETE FROM inventario");
        for (const int mes : {3, 2}) {
            std::unique_ptr<frmSpedFiscal> janela = abre();
            ASSERT_TRUE(janela);
            EXPECT_EQ(janela->cboPerfilArquivoFiscal->currentText().left(1),
                      QString::fromLatin1(c.perfil));
            EXPECT_FALSE(janela->cboPerfilArquivoFiscal->isVisible());
            EXPECT_FALSE(janela->cboMunicipio->isVisible());
            janela->cboMeses->activated(mes - 1);
            const QString destino = banco->arquivo(u"sped%1.txt"_s.arg(mes));
            ASSERT_NO_FATAL_FAILURE(escolheDestino(
                *janela, destino, u"SPED Fiscal - LOJA-ANA 05-04-2024 093000.txt"_s));
            EXPECT_EQ(janela->txtCaminho->text(), destino);
            RoteiroMensagens mensagens;
            if (mes == 2) {
                janela->cmdGerar->click();
                ASSERT_FALSE(mensagens.textos().isEmpty());
                EXPECT_TRUE(mensagens.textos().first().startsWith(
                    u"Para gerar o SPED Fiscal do mês de Fevereiro"_s));
                EXPECT_EQ(mensagens.mostradas().first().titulo, u"Aviso!"_s);
                EXPECT_FALSE(QFile::exists(destino));
                inventario(2023, "P1", 2, 50);
                inventario(2023, "P2", 1, 30);
            }
            RoteiroMensagens gerado;
            janela->cmdGerar->click();
            EXPECT_EQ(
                gerado.textos(),
                QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
            const QByteArray conteudo = Conteudo(destino);
            EXPECT_EQ(ConfereArquivo(LeiauteSpedFiscal(12), conteudo), QStringList());
            EXPECT_EQ(conteudo.count("\r\n"), mes == 3 ? c.marco : c.fevereiro);
            EXPECT_TRUE(conteudo.contains(QByteArray("|") + c.perfil + "|1|\r\n|0001|0|"));
            EXPECT_FALSE(janela->isVisible());
        }
    }
}

TEST_P(frmSpedFiscalTeste, ConfereDatasValoresCaminhoEContabilistaNaOrdem)
{
    DefineProgramaAtual(Programa::Brevant);
    std::unique_ptr<frmSpedFiscal> janela = abre();
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* saldo;
        const char* caminho;
        const char* mensagem;
        QLineEdit* frmSpedFiscal::*foco;
    };
    for (const Caso& c : {Caso{"", "31/03/2024", "0,00", "x", "Coloque a data inicial.",
                               &frmSpedFiscal::txtDataIni},
                          Caso{"01/03/2024", "31/02/2024", "0,00", "x", "Coloque a data final.",
                               &frmSpedFiscal::txtDataFim},
                          Caso{"01/03/2024", "29/02/2024", "0,00", "x", "Coloque a data final.",
                               &frmSpedFiscal::txtDataFim},
                          Caso{"01/03/2024", "31/03/2024", "1,2,3", "x",
                               "Coloque um valor em \"Saldo Credor Anterior\".",
                               &frmSpedFiscal::txt009SaldoCredorRes2},
                          Caso{"01/03/2024", "31/03/2024", "0,00", "",
                               "Escolha um caminho para salvar o arquivo", nullptr}}) {
        janela->txtDataIni->setText(QString::fromLatin1(c.inicio));
        janela->txtDataFim->setText(QString::fromLatin1(c.fim));
        janela->txt009SaldoCredorRes2->setText(QString::fromLatin1(c.saldo));
        janela->txtCaminho->setText(QString::fromLatin1(c.caminho));
        confereRecusa(*janela, QString::fromLatin1(c.mensagem),
                      c.foco ? janela.get()->*c.foco : nullptr);
    }
    recusaSemContabilista(*janela, banco->arquivo(u"s.txt"_s));
    cancelaCaminho(*janela);
}

TEST_P(frmSpedFiscalTeste, MunicipioEscolhidoVaiParaAEmpresaESeuEstabelecimento)
{
    DefineProgramaAtual(Programa::Brevant);
    sql("UPDATE empresas SET codmuniibge = '0' WHERE codigo_empresa = ?", {Empresa});
    std::unique_ptr<frmSpedFiscal> janela = abre();
    ASSERT_TRUE(janela->cboMunicipio->isVisible());
    ASSERT_GT(janela->cboMunicipio->count(), 1);
    EXPECT_EQ(janela->cboMunicipio->itemText(0), u"[Selecione]"_s);
    {
        RoteiroMensagens mensagens;
        janela->cboMunicipio->setCurrentIndex(0);
        janela->cboMunicipio->activated(0);
        EXPECT_EQ(mensagens.textos(), QStringList{u"Escolha um munícipio"_s});
        EXPECT_EQ(mensagens.mostradas().value(0).titulo, u"Município"_s);
    }
    janela->cboMunicipio->setCurrentIndex(1);
    janela->cboMunicipio->activated(1);
    const QString codigo = janela->cboMunicipio->itemText(1).right(7);
    EXPECT_EQ(
        valor("SELECT codmuniibge FROM empresas WHERE codigo_empresa = ?", {Empresa}).toString(),
        codigo);
    EXPECT_EQ(valor("SELECT CodMuniIBGE FROM CGePessoa WHERE CdPessoa = 'E1'").toString(), codigo);
    EXPECT_TRUE(
        valor("SELECT CodMuniIBGE FROM CGePessoa WHERE CdPessoa = 'F1'").toString().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, frmSpedFiscalTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
