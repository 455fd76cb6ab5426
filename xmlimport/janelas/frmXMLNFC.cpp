#include "frmXMLNFC.h"

#include "AcoesImportacao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/programa/EstadoPrograma.h"
#include "frmXMLComplementoContabil.h"
#include "xmlimport/gravacao/RecusasNota.h"
#include "xmlimport/leitura/LeitorNFe.h"
#include "xmlimport/nfc/VerificacaoNFC.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A refusal of the import of the file at caminho: its boxes, or its row's text when it has none,
// naming the file.
void MostraRecusa(const ResultadoImportacao& r, const QString& caminho)
{
    for (const AvisoNota& a : r.avisos)
        Mensagem(NomeiaArquivo(a.texto, caminho), BotoesMensagem::Ok, a.icone, a.titulo);
    if (r.avisos.isEmpty() && !r.linha.isEmpty())
        Mensagem(NomeiaArquivo(r.linha, caminho));
}

} // namespace

frmXMLNFC::frmXMLNFC(QWidget* parent)
    : Formulario(parent), variante_(Variante(JanelaImportacao::NFCUnica))
{
    setObjectName(variante_.nome);
    setWindowTitle(variante_.legenda);
    lblTitulo = TituloImportacao(variante_.titulo);
    lblEscolha = Nomeado(new QLabel(u"Escolha o arquivo .xml para importá-lo"_s), u"lblEscolha"_s);
    const CaixasArquivoXML caixas =
        CriaCaixasArquivoXML(txtCaminho, cmdBuscaXML, cmdImportaXML, cmdNfePortal);
    txtCaminho->setReadOnly(true);
    // The older one-pass import, on a button never shown.
    cmdImporta = BotaoUmaPassagem(this, txtCaminho);

    auto* grade = new QGridLayout(this);
    grade->addWidget(lblTitulo, 0, 0, 1, 3);
    grade->addWidget(lblEscolha, 1, 0, 1, 3);
    grade->addWidget(txtCaminho, 2, 0, 1, 2);
    grade->addWidget(cmdBuscaXML, 2, 2);
    // "Importar" first: the file chosen, the next key imports it.
    grade->addWidget(cmdImportaXML, 3, 0);
    grade->addWidget(cmdNfePortal, 3, 2);
    grade->setRowStretch(4, 1);
    LigaJanelaArquivo(
        this, caixas, variante_, [this] { txtCaminho_Change(); }, [this] { cmdBuscaXML_Click(); },
        [this] { cmdImportaXML_Click(); });
}

void frmXMLNFC::cmdBuscaXML_Click()
{
    PoeArquivoEscolhido(
        txtCaminho, cmdImportaXML,
        PedeArquivosParaAbrir(u"Importando NF-e"_s, u"Arquivo eletrônico (*.xml)"_s).value(0));
}

bool frmXMLNFC::verificaArquivo()
{
    const QString caminho = txtCaminho->text();
    const std::optional<RecusaArquivo> recusa =
        VerificaArquivoNFC(ConexaoBanco, CodEmpresaAtual, variante_, LeArquivoNFe(caminho), caminho,
                           QDate::currentDate());
    if (!recusa)
        return true;
    Mensagem(recusa->mensagem, BotoesMensagem::Ok, IconeMensagem::Informacao, recusa->titulo);
    if (recusa->limpaCaminho)
        txtCaminho->clear();
    return false;
}

void frmXMLNFC::txtCaminho_Change()
{
    if (!txtCaminho->text().isEmpty())
        verificaArquivo();
}

void frmXMLNFC::cmdImportaXML_Click()
{
    const QString caminho = txtCaminho->text();
    // The refusals that leave the path in the box refuse again here.
    if (caminho.isEmpty() || !verificaArquivo())
        return;
    const LeituraNota leitura = LeArquivoNFe(caminho);
    ContextoImportacao ctx = ContextoDaEmpresa(ConexaoBanco, variante_, CodEmpresaAtual);
    ctx.cnpjEmpresa = CNPJEmpresaAtual;
    CadastrosLote cadastros(ConexaoBanco, CodEmpresaAtual, CodEstabelecimentoAtual);
    // What needs nothing of the complement (the key, the issuer), before it is asked, in the
    // words of a window of one file ("esta nota"), the file named below them.
    if (const std::optional<ResultadoImportacao> r =
            VerificaSemComplemento(ctx, cadastros, {{&leitura.nota, QString()}}).value(0)) {
        MostraRecusa(*r, caminho);
        if (r->limpaCaminho)
            txtCaminho->clear();
        return;
    }
    // The complement at the end of the identification: the note's nature as the history.
    frmXMLComplementoContabil& complemento = FormXMLComplementoContabil();
    complemento.prepara(variante_, caminho);
    complemento.txtComplemento->setText(leitura.nota.natOp);
    complemento.defineDatas(leitura.nota.dEmi, DataDaNota(leitura.nota, variante_));
    const std::optional<EscolhasComplemento> escolhas = complemento.pede();
    if (!escolhas)
        return;
    ctx.escolhas = *escolhas;
    const ResultadoImportacao r = ImportaNFCUnica(ctx, cadastros, leitura.nota, caminho);
    if (r.desfecho != DesfechoNota::Importada) {
        MostraRecusa(r, caminho);
        if (r.limpaCaminho)
            txtCaminho->clear();
        return;
    }
    Mensagem(u"Nota importada com sucesso!"_s);
    txtCaminho->clear();
    // A note with its billing ends there and the window waits for the next file.
    if (!leitura.nota.cobranca.presente)
        close();
}
