/*
 * Puts a window in front of the two repairs of ReparoBanco. Each button first checks the access
 * code, then calls its repair with this computer's name and turns the outcome into a message:
 * refused because of another PC, failed with a database error, or done. Executar works on the
 * current company and establishment and leaves the window open. The chart repair covers all
 * companies, writes the list of unrepaired references to a file and then ends the program.
 */
#include "frmFixTool.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/interface/ControlesNomeados.h"

#include "CodigoAcessoManutencao.h"
#include "ReparoBanco.h"
#include "core/banco/BancoDanificado.h"
#include "core/banco/ErroBanco.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// The default limit equals QLineEdit's own, so a box created without a limit behaves like a plain
// one.
QLineEdit* Caixa(const QString& nome, int maximo = 32767)
{
    auto* caixa = new QLineEdit;
    caixa->setObjectName(nome);
    caixa->setMaxLength(maximo);
    return caixa;
}

QPushButton* Botao(const QString& nome, const QString& texto)
{
    auto* botao = new QPushButton(texto);
    botao->setObjectName(nome);
    // Keeps Enter in a text box from starting a repair through a default button.
    botao->setAutoDefault(false);
    return botao;
}

// The format is fixed, whatever the system's locale. Empty text, an incomplete date or an
// impossible one such as 31/02/2024 gives an invalid QDate, which executa tests for.
QDate DataDigitada(const QLineEdit* caixa)
{
    return QDate::fromString(caixa->text(), QStringLiteral("dd/MM/yyyy"));
}

// The text can say that nothing was changed because each repair writes inside one transaction, and
// an exception leaves it before the confirmation.
void AvisaErroBanco(const ErroBanco& e)
{
    Mensagem(QStringLiteral("A arrumação não foi feita; nada foi alterado.\n") + e.descricao(),
             BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
}

// Ends the program the way closing the main window does, so this PC's company lock is
// released.
void EncerraPrograma()
{
    // The main window may not exist, in which case only the quit below applies.
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        quadro->close();
    QCoreApplication::quit();
}

} // namespace

frmFixTool::frmFixTool(QWidget* parent)
    : FormularioDialogo(parent),
      lblSenha(Rotulo(QStringLiteral("lblSenha"), QStringLiteral("Senha de Acesso:"))),
      txtSenha(Caixa(QStringLiteral("txtSenha"))),
      lblDataIni(Rotulo(QStringLiteral("lblDataIni"), QStringLiteral("Data Inicial"))),
      txtDataIni(Caixa(QStringLiteral("txtDataIni"), 10)),
      lblDataFim(Rotulo(QStringLiteral("lblDataFim"), QStringLiteral("Data Final"))),
      txtDataFim(Caixa(QStringLiteral("txtDataFim"), 10)),
      cmdExecutar(Botao(QStringLiteral("cmdExecutar"), QStringLiteral("Executar"))),
      cmdFixPlano(Botao(QStringLiteral("cmdFixPlano"), QStringLiteral("Corrigir plano")))
{
    setObjectName(QStringLiteral("frmFixTool"));
    setWindowTitle(QStringLiteral("Arrumação"));
    setModal(true);
    txtSenha->setEchoMode(QLineEdit::Password);
    // The boxes take at most 10 characters, the length of dd/MM/yyyy with its slashes, so the mask
    // and DataDigitada must agree on that form.
    new MascaraCaixaTexto(txtDataIni, {}, MascaraCaixaTexto::Barras::InsereBarrasData);
    new MascaraCaixaTexto(txtDataFim, {}, MascaraCaixaTexto::Barras::InsereBarrasData);

    auto* grade = new QGridLayout;
    grade->addWidget(lblSenha, 0, 0, 1, 2);
    grade->addWidget(txtSenha, 1, 0, 1, 2);
    grade->addWidget(lblDataIni, 2, 0);
    grade->addWidget(lblDataFim, 2, 1);
    grade->addWidget(txtDataIni, 3, 0);
    grade->addWidget(txtDataFim, 3, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdExecutar);
    botoes->addWidget(cmdFixPlano);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(botoes);

    connect(cmdExecutar, &QPushButton::clicked, this, &frmFixTool::executa);
    connect(cmdFixPlano, &QPushButton::clicked, this, &frmFixTool::fixPlano);
}

// Asks again at each run: the box is read at the moment of the click, and no earlier success is
// remembered. On a wrong code the message is shown here, so callers simply return.
bool frmFixTool::codigoConfere()
{
    if (ConfereCodigoAcessoManutencao(txtSenha->text()))
        return true;
    Mensagem(QStringLiteral("A senha de acesso não está correta!"), BotoesMensagem::Ok,
             IconeMensagem::Informacao, Aviso);
    return false;
}

void frmFixTool::executa()
{
    if (!codigoConfere())
        return;
    const QDate inicio = DataDigitada(txtDataIni);
    const QDate fim = DataDigitada(txtDataFim);
    // Both dates are tested before the repair starts, so a typing mistake does not cost a check of
    // the whole database.
    if (!inicio.isValid() || !fim.isValid()) {
        Mensagem(QStringLiteral("Informe corretamente a data inicial e a data final!"),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
        return;
    }
    // Declared outside the try because the closing message still needs to know whether indexes
    // were rebuilt.
    ResultadoRedatacao r;
    try {
        r = RedataTributosNotas(ConexaoBanco, CodEmpresaAtual, CodEstabelecimentoAtual, inicio, fim,
                                NomeComputador());
        // A refusal is a normal result, not an exception: the name of the other PC is filled in
        // and no invoice was touched.
        if (!r.outroPC.isEmpty()) {
            Mensagem(QStringLiteral("A empresa está sendo usada no computador %1. A arrumação só "
                                    "pode ser feita quando nenhum outro computador estiver "
                                    "usando a empresa.")
                         .arg(r.outroPC),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
            return;
        }
    } catch (const ErroBanco& e) {
        AvisaErroBanco(e);
        return;
    }
    Mensagem(r.indicesReconstruidos ? TextoIndicesReconstruidos(ConexaoBanco) +
                                          QStringLiteral("\r\nProcesso finalizado")
                                    : QStringLiteral("Processo finalizado"),
             BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
}

void frmFixTool::fixPlano()
{
    if (!codigoConfere())
        return;
    ResultadoReparoContas r;
    try {
        r = ReparaContasDeOutrasEmpresas(ConexaoBanco, NomeComputador());
    } catch (const ErroBanco& e) {
        AvisaErroBanco(e);
        return;
    }
    // Here a single company held elsewhere is enough to refuse, since the repair goes through all
    // of them. The message lists each one, for example "Empresa 3 - " followed by the PC's name.
    if (!r.emUso.isEmpty()) {
        QString texto = QStringLiteral("Há empresas em uso em outros computadores:\n");
        for (const EmpresaEmOutroPC& uso : r.emUso)
            texto += QStringLiteral("Empresa %1 - %2\n").arg(uso.codEmpresa).arg(uso.nomePC);
        texto += QStringLiteral("A arrumação só pode ser feita quando nenhum outro computador "
                                "estiver usando uma empresa.");
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
        return;
    }
    // The list of the last repair is replaced only once this one has run: a refusal keeps it.
    const QString caminho = CaminhoDados(QStringLiteral("ContasErros.txt"));
    // The repair is already confirmed at this point, so a failed write cannot undo it. The lines
    // are shown in the message instead, as they would otherwise be lost when the program ends.
    if (!GravaArquivoDoUsuario(caminho, ConteudoContasErros(r.linhasErro)))
        Mensagem(QStringLiteral("As contas foram arrumadas, mas o arquivo %1 não pôde ser "
                                "gravado.\n\n%2")
                     .arg(caminho, r.linhasErro.join(u'\n')),
                 BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    // The program ends only after the user has dismissed this message.
    Mensagem((r.indicesReconstruidos
                  ? TextoIndicesReconstruidos(ConexaoBanco) + QStringLiteral("\r\n")
                  : QString()) +
                 QStringLiteral("Operação Concluída com sucesso! O programa irá fechar "
                                "automaticamente"),
             BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
    // Closes this modal dialog before the main window is asked to close.
    accept();
    EncerraPrograma();
}
