#include "frmSintegra.h"

#include "GeraSintegra.h"
#include "company/comum/Ajuda.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/MesDoPeriodo.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/janelas/frmGray.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/comum/CamposDeclaracao.h"
#include "declarations/comum/PeriodoMensal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

frmSintegra::frmSintegra(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmSintegra"_s);
    setWindowTitle(u"Sintegra"_s);
    lblTitulo = Rotulo(u"lblTitulo"_s, u"Sintegra"_s);
    QFont grande = lblTitulo->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    lblTitulo->setFont(grande);
    Frame1 = Nomeado(new QGroupBox, u"Frame1"_s);
    txtEstabelecimento = Nomeado(new QLineEdit, u"txtEstabelecimento"_s);
    txtEstabelecimento->setEnabled(false);
    cmdBuscaEstabelecimento = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaEstabelecimento"_s);
    txtEstabelecimentoNome = Nomeado(new QLineEdit, u"txtEstabelecimentoNome"_s);
    txtEstabelecimentoNome->setReadOnly(true);
    txtDataIni = Nomeado(new QLineEdit, u"txtDataIni"_s);
    txtDataFim = Nomeado(new QLineEdit, u"txtDataFim"_s);
    cboMeses = CriaListaMeses(u"cboMeses"_s);
    cmdGerarArquivo = BotaoDaGeracao(u"cmdGerarArquivo"_s, u"Gerar"_s);
    cmdManual = Nomeado(new QPushButton(u"Ajuda/Vídeo"_s), u"cmdManual"_s);
    Label2 =
        Rotulo(u"Label2"_s, u"O aplicativo gera o SINTEGRA somente de empresas que trabalhem "
                            u"com notas fiscais dos modelos 01, 01A, 02, 04, 06, 21, 22 e 55."_s);
    Label3 = Rotulo(u"Label3"_s, u"Não gera o SINTEGRA de substitutos tributários."_s);
    Label2->setWordWrap(true);

    auto* estabelecimento = new QHBoxLayout;
    estabelecimento->addWidget(txtEstabelecimento);
    estabelecimento->addWidget(cmdBuscaEstabelecimento);
    auto* forma = new QFormLayout(Frame1);
    forma->addRow(u"Estabelecimento"_s, estabelecimento);
    forma->addRow(u"Nome"_s, txtEstabelecimentoNome);
    forma->addRow(u"Data Inicial"_s, txtDataIni);
    forma->addRow(u"Data Final"_s, txtDataFim);
    forma->addRow(u"Pelo mês"_s, cboMeses);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdManual);
    botoes->addWidget(cmdGerarArquivo);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(Frame1);
    coluna->addWidget(Label2);
    coluna->addWidget(Label3);
    coluna->addLayout(botoes);

    PreparaCaixaData(txtDataIni, u"Data Inicial"_s);
    PreparaCaixaData(txtDataFim, u"Data Final"_s);
    LigaMesAoPeriodo(cboMeses, txtDataIni, txtDataFim, [this](int mes) {
        PreenchePeriodoDoMes(txtDataIni, txtDataFim, mes + 1, AgoraDeclaracoes().date().year());
        cmdGerarArquivo->setFocus();
    });
    LigaEstabelecimento(txtEstabelecimento, txtEstabelecimentoNome, cmdBuscaEstabelecimento);
    // The window opens in the first box typed in.
    txtDataIni->setFocus();
    connect(cmdGerarArquivo, &QPushButton::clicked, this, &frmSintegra::geraArquivo);
    connect(cmdManual, &QPushButton::clicked, this, [] { MostraAjuda(u"Sintegra"_s); });
}

void frmSintegra::aoCarregar()
{
    if (CodEstabelecimentoAtual != 0)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
}

bool frmSintegra::aoDescarregar()
{
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        quadro->clbSideIcon->setEnabled(true);
    frmGray::PedeFechamento();
    return true;
}

bool frmSintegra::verificaCampos()
{
    if (txtEstabelecimento->text().isEmpty()) {
        Mensagem(u"Escolha um estabelecimento"_s, BotoesMensagem::Ok, IconeMensagem::Informacao,
                 u"Estabelecimento"_s);
        cmdBuscaEstabelecimento->click();
        return false;
    }
    const std::optional<PeriodoDeclaracao> periodo = LePeriodo(txtDataIni, txtDataFim);
    if (!periodo) {
        Mensagem(u"Escolha uma data"_s, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Data"_s);
        return false;
    }
    if (const std::optional<QString> recusa = RecusaPeriodoMensal(periodo->inicio, periodo->fim)) {
        AvisoDeclaracao(*recusa, txtDataFim);
        return false;
    }
    return true;
}

void frmSintegra::geraArquivo()
{
    // A first check that opened the establishment lookup is followed by a second one, which
    // tests the user's choice.
    const bool semEstabelecimento = txtEstabelecimento->text().isEmpty();
    if (!verificaCampos() && !(semEstabelecimento && verificaCampos()))
        return;
    const PeriodoDeclaracao periodo = *LePeriodo(txtDataIni, txtDataFim);
    try {
        const QString abreTela =
            ValorSQL(ConexaoBanco, u"SELECT AbreTela FROM empresas WHERE codigo_empresa = ?"_s,
                     {CodEmpresaAtual})
                .toString();
        if (abreTela == u"Sim"_s) {
            // The invoices' confirmation of the state registration, opened by its name.
            const std::unique_ptr<QWidget> confirmacao(CriaJanela(u"frmInscEstadual"_s, this));
            if (auto* dialogo = qobject_cast<QDialog*>(confirmacao.get()))
                dialogo->exec();
        }
        const PerfilSintegra perfil = PerfilSintegraDoPrograma(ProgramaAtual());
        const QString nomeEmpresa =
            ValorSQL(ConexaoBanco, u"SELECT nome_empresa FROM empresas WHERE codigo_empresa = ?"_s,
                     {CodEmpresaAtual})
                .toString();
        const QString caminho =
            PedeCaminhoDeclaracao(NomeArquivoSintegra(nomeEmpresa, AgoraDeclaracoes(), perfil));
        if (caminho.isEmpty())
            return;
        std::optional<EscritorArquivo> arquivo;
        {
            ProgressoArquivo progresso(this, u"Gerando o arquivo do Sintegra..."_s,
                                       PassosSintegra());
            arquivo = GeraSintegra(
                ConexaoBanco,
                {CodEmpresaAtual, txtEstabelecimento->text(), periodo.inicio, periodo.fim, perfil},
                progresso.passo());
        }
        if (!EntregaDeclaracao(*arquivo, caminho))
            return;
        const QString texto =
            ComAvisosDoArquivo(u"Registros Gerados. Esse arquivo está localizado em: "_s +
                                   QDir::toNativeSeparators(caminho),
                               arquivo->avisos());
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Gerado"_s);
    } catch (const ErroBanco& e) {
        Mensagem(u"O arquivo não foi gerado:\n"_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, u"Aviso"_s);
        return;
    }
    accept();
}
