#include "JanelaLoteXML.h"

#include "AcoesImportacao.h"
#include "RelatorioNotasNaoImportadas.h"
#include "company/comum/RecusaCampo.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/ListasPequenas.h"
#include "core/config/EnderecosWeb.h"
#include "core/config/Pastas.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/janelas/frmImpXMLErro.h"
#include "core/programa/EstadoPrograma.h"
#include "frmXMLComplementoContabil.h"
#include "xmlimport/lote/ImportacaoLote.h"
#include "xmlimport/lote/RecusasPrevias.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The dashboard keeps its own figures: it closes before a batch where its layout file exists.
void FechaPainel()
{
    if (!QFileInfo::exists(CaminhoDados(u"SS.ini"_s)))
        return;
    if (QWidget* painel = JanelaAberta(u"frmDashboard"_s))
        painel->close();
}

} // namespace

JanelaLoteXML::JanelaLoteXML(JanelaImportacao janela, QWidget* parent)
    : Formulario(parent), variante_(Variante(janela))
{
    setObjectName(variante_.nome);
    setWindowTitle(variante_.legenda);
    lblTitulo = TituloImportacao(variante_.titulo);
    lblEscolha =
        Nomeado(new QLabel(u"Escolha o(s) arquivo(s) .xml para importá-lo(s)"_s), u"lblEscolha"_s);
    txtCaminho = Nomeado(new QLineEdit, u"txtCaminho"_s);
    cmdBuscaXML = Nomeado(new QToolButton, u"cmdBuscaXML"_s);
    cmdBuscaXML->setText(u"..."_s);
    cmdImportaXML = Nomeado(new QPushButton(u"Importar"_s), u"cmdImportaXML"_s);
    // Shown once files are chosen, in room the window keeps for it.
    QSizePolicy politica = cmdImportaXML->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    cmdImportaXML->setSizePolicy(politica);
    cmdImportaXML->hide();
    if (variante_.botaoPortal)
        cmdNfePortal = Nomeado(new QPushButton(u"Baixar NFe"_s), u"cmdNfePortal"_s);

    auto* grade = new QGridLayout(this);
    grade->addWidget(lblTitulo, 0, 0, 1, 3);
    int linha = 1;
    if (!variante_.aviso.isEmpty()) {
        Label1 = Nomeado(new QLabel(variante_.aviso), u"Label1"_s);
        grade->addWidget(Label1, linha++, 0, 1, 3);
    }
    grade->addWidget(lblEscolha, linha++, 0, 1, 3);
    grade->addWidget(txtCaminho, linha, 0, 1, 2);
    grade->addWidget(cmdBuscaXML, linha++, 2);
    // "Importar" first: the files chosen, the next key imports them.
    grade->addWidget(cmdImportaXML, linha, 0);
    if (variante_.temInstrucoes) {
        cmdInstrucoes = Nomeado(new QPushButton(u"Instruções"_s), u"cmdInstrucoes"_s);
        grade->addWidget(cmdInstrucoes, linha, 1);
        connect(cmdInstrucoes, &QPushButton::clicked, this, [] { AbreInstrucoesImportacao(); });
    }
    if (cmdNfePortal)
        grade->addWidget(cmdNfePortal, linha, 2);
    // The older one-pass import of one issued note, on a button never shown; the special window
    // carries the button without it.
    if (janela == JanelaImportacao::LoteEntradaEspecial) {
        cmdImporta = Nomeado(new QPushButton(u"Importar"_s, this), u"cmdImporta"_s);
        cmdImporta->hide();
    } else if (janela != JanelaImportacao::LoteNFC && !variante_.servico)
        cmdImporta = BotaoUmaPassagem(this, txtCaminho);
    grade->setRowStretch(linha + 1, 1);
    setMinimumWidth(560);
    TeclasDaImportacao(this);

    connect(txtCaminho, &QLineEdit::textChanged, this,
            [this](const QString& texto) { cmdImportaXML->setVisible(!texto.isEmpty()); });
    connect(cmdBuscaXML, &QToolButton::clicked, this, [this] { cmdBuscaXML_Click(); });
    connect(cmdImportaXML, &QPushButton::clicked, this, [this] { cmdImportaXML_Click(); });
    // Enter in the path box imports what it names, as "Importar" does.
    Teclas(txtCaminho).enter([this] {
        if (!txtCaminho->text().trimmed().isEmpty())
            cmdImportaXML->click();
    });
    if (cmdNfePortal && variante_.portalNFe)
        connect(cmdNfePortal, &QPushButton::clicked, this,
                [this] { AbrePortalNFe(variante_.portalNaPaginaNFe); });
}

void JanelaLoteXML::defineArquivos(const QStringList& caminhos)
{
    arquivos_ = caminhos;
    if (caminhos.size() == 1)
        txtCaminho->setText(caminhos[0]);
    else if (!caminhos.isEmpty()) {
        QStringList nomes{QFileInfo(caminhos[0]).absolutePath()};
        for (const QString& c : caminhos)
            nomes << QFileInfo(c).fileName();
        txtCaminho->setText(nomes.join(u' '));
    }
    textoDosArquivos_ = txtCaminho->text();
}

QStringList ArquivosDigitados(const QString& texto)
{
    const QString caminho = texto.trimmed();
    if (QFileInfo(caminho).isFile())
        return {caminho};
    // A folder followed by the files' names, as the box shows several files chosen: the
    // folder is the longest leading part that is one.
    const QStringList partes = caminho.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype fim = partes.size() - 1; fim > 0; --fim) {
        const QString pasta = partes.first(fim).join(u' ');
        if (!QFileInfo(pasta).isDir())
            continue;
        QStringList arquivos;
        for (const QString& nome : partes.sliced(fim)) {
            const QString arquivo = QDir(pasta).filePath(nome);
            if (!QFileInfo(arquivo).isFile())
                return {};
            arquivos << arquivo;
        }
        return arquivos;
    }
    return {};
}

void JanelaLoteXML::cmdBuscaXML_Click()
{
    // A folder typed in the box is where the choice starts.
    const QString digitado = txtCaminho->text().trimmed();
    const QStringList escolhidos =
        PedeArquivosParaAbrir(u"Importando NF-e"_s, u"Arquivo eletrônico (*.xml)"_s,
                              QFileInfo(digitado).isDir() ? digitado : QString());
    if (escolhidos.isEmpty())
        return;
    defineArquivos(escolhidos);
    // Enter then imports the files chosen.
    if (cmdImportaXML->isVisible())
        cmdImportaXML->setFocus(Qt::OtherFocusReason);
}

void JanelaLoteXML::cmdImportaXML_Click()
{
    if (variante_.fechaPainel)
        FechaPainel();
    // A path typed (or changed) in the box is taken as typed.
    if (txtCaminho->text() != textoDosArquivos_) {
        const QStringList digitados = ArquivosDigitados(txtCaminho->text());
        if (digitados.isEmpty()) {
            const QString caminho = txtCaminho->text().trimmed();
            // A folder alone names no file: the files are chosen in it through "...". The path
            // stays selected in its box, to be typed over.
            RecusaCaixa(
                QFileInfo(caminho).isDir()
                    ? u"%1 é uma pasta. Escolha nela os arquivos .xml pelo botão \"...\" "
                      u"(F4), ou digite depois da pasta os nomes dos arquivos."_s.arg(caminho)
                    : u"Arquivo não encontrado: %1"_s.arg(caminho),
                IconeMensagem::Exclamacao, txtCaminho);
            return;
        }
        arquivos_ = digitados;
        textoDosArquivos_ = txtCaminho->text();
    }
    if (arquivos_.isEmpty())
        return;
    const QList<ArquivoLote> arquivos = ArquivosDaSelecao(arquivos_);
    std::optional<QProgressDialog> progresso;
    const auto mostraProgresso = [&progresso, this](const QString& texto, int total) {
        progresso.emplace(texto, u"Cancelar"_s, 0, total, this);
        progresso->setWindowTitle(u"Importação de NF-e"_s);
        progresso->setWindowModality(Qt::WindowModal);
        progresso->setMinimumDuration(500);
    };
    const auto avancaProgresso = [&progresso](int feitos, int) {
        progresso->setValue(feitos);
        QApplication::processEvents();
        return !progresso->wasCanceled();
    };
    ContextoImportacao ctx = ContextoDaEmpresa(ConexaoBanco, variante_, CodEmpresaAtual);
    ctx.cnpjEmpresa = CNPJEmpresaAtual;
    // The notes refused whatever the complement says are found before it asks anything.
    mostraProgresso(u"Lendo as notas..."_s, int(arquivos.size()));
    std::optional<LeituraPrevia> previa = LeAntesDoComplemento(ctx, arquivos, avancaProgresso);
    progresso.reset();
    if (!previa)
        return;
    ctx.canceladas = previa->canceladas;
    FormImpXMLErro().lvwListaErros->clear();
    const bool nada = NadaAImportar(*previa, int(arquivos.size()));
    // Said before anything is asked; their rows stand in the list at the end.
    if (const QString aviso = AvisoDasRecusasPrevias(variante_, arquivos, previa->recusas);
        !aviso.isEmpty() && !nada)
        Mensagem(aviso, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso!"_s);
    const QList<ArquivoLote> restantes = SemAsRecusadas(arquivos, previa->recusas);
    frmXMLComplementoContabil& complemento = FormXMLComplementoContabil();
    if (!variante_.complementoPorNota && !nada) {
        const bool pasta = arquivos_.size() > 1;
        complemento.prepara(variante_,
                            pasta ? QFileInfo(arquivos_[0]).absolutePath() : arquivos_[0], pasta);
        complemento.mostraEmissoes(previa->primeiraEmissao, previa->ultimaEmissao);
        const std::optional<EscolhasComplemento> escolhas = complemento.pede();
        // Its close box cancels the batch.
        if (!escolhas)
            return;
        ctx.escolhas = *escolhas;
    }
    EventosLote eventos;
    // A note's message goes over the run's progress: the dialog steps aside (its pending showing
    // stopped too) and comes back with the next note.
    eventos.aviso = [&progresso](const AvisoNota& a) {
        const bool cancelado = progresso && progresso->wasCanceled();
        if (progresso)
            progresso->reset();
        Mensagem(a.texto, BotoesMensagem::Ok, a.icone, a.titulo);
        if (cancelado)
            progresso->cancel();
    };
    // The rows of the notes refused, before the complement or by the import, listed in the
    // order of the files.
    std::map<int, std::pair<QString, QString>> linhas;
    eventos.erro = [&linhas](const ArquivoLote& a, const QString& mensagem) {
        linhas.try_emplace(a.numero, a.nome, mensagem);
    };
    const auto listaAsRecusadas = [&linhas] {
        for (const auto& [numero, linha] : linhas)
            AdicionaErroImportacao(numero, linha.first, linha.second);
        linhas.clear();
    };
    // The batch's first note starts the complement clean; the next ones keep its choices.
    bool primeiraNota = true;
    eventos.complementoDaNota = [this, &complemento, &primeiraNota](const NotaXML& nota,
                                                                    const ArquivoLote& arquivo) {
        complemento.prepara(variante_, arquivo.nome, false, !std::exchange(primeiraNota, false));
        complemento.defineDatas(nota.dEmi);
        return complemento.pede();
    };
    ResumoLote resumo;
    for (const RecusaPrevia& r : previa->recusas)
        ContaResultado(resumo, eventos, arquivos[r.indice], r.resultado);
    if (nada && previa->encerramento) {
        // The file that ends the batch comes before any note to import: its message, and the
        // batch ends as it would have there.
        ContaResultado(resumo, eventos, arquivos[previa->encerramento->indice],
                       previa->encerramento->resultado);
        listaAsRecusadas();
        if (resumo.limpaCaminho)
            txtCaminho->clear();
        return;
    }
    if (!nada) {
        // A batch that asks the complement for each note waits on the user between the notes: it
        // shows no progress over that dialog.
        if (!variante_.complementoPorNota) {
            mostraProgresso(u"Importando as notas..."_s, int(restantes.size()));
            eventos.progresso = avancaProgresso;
        }
        const ResumoLote lote = ImportaLote(ctx, restantes, eventos, std::move(previa->lidas));
        progresso.reset();
        resumo.importadas += lote.importadas;
        resumo.recusadas += lote.recusadas;
        resumo.interrompido = lote.interrompido;
        resumo.limpaCaminho = resumo.limpaCaminho || lote.limpaCaminho;
    }
    listaAsRecusadas();
    if (resumo.limpaCaminho)
        txtCaminho->clear();
    if (resumo.interrompido)
        return;
    if (nada)
        Mensagem(AvisoDeNadaAImportar(arquivos, previa->recusas), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, u"Aviso!"_s);
    else
        Mensagem(u"Operação concluída!\rNotas importadas: %1.\rNotas não importadas: %2."_s
                     .arg(resumo.importadas)
                     .arg(resumo.recusadas));
    if (FormImpXMLErro().lvwListaErros->topLevelItemCount() > 0) {
        if (Mensagem(u"Algumas notas não foram importadas, gostaria de vê-las?"_s,
                     BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                     u"Notas não importadas"_s) == RespostaMensagem::Sim)
            MostraNotasNaoImportadas();
        else
            DescarregaFormImpXMLErro();
    }
    if (variante_.fechaAoConcluir)
        close();
}
