#include "frmMnuQuillon.h"

#include "AtualizacaoSuite.h"
#include "EncerramentoLancador.h"
#include "ImagensLancador.h"
#include "ProgramasExternos.h"
#include "SomAbertura.h"
#include "Tela.h"
#include "frmBackupEscolha.h"
#include "frmSobre.h"
#include "frmSuporte.h"

#include "core/atualizacao/frmAtualizacao.h"
#include "core/backup/frmGerarBackupMdb.h"
#include "core/banco/ErroBanco.h"
#include "core/config/EnderecosWeb.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/empresa/ContabilidadeExterna.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/GuardaLugar.h"
#include "core/interface/Mensagens.h"
#include "core/interface/Transparencia.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/ProgramasSuite.h"
#include "core/rede/mod_Genericas.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace launcher {

namespace {

QPointer<frmMnuQuillon> JanelaAtual;

const QString DicaSS = QStringLiteral(
    "Atende organizações comerciais, industriais, rurais e de serviços, optantes pelo RAZIVIV "
    "NACIONAL. Faz a Contabilidade e confecciona os Livros de Entradas e Saídas, Apuração do "
    "ICMS e do IPI, e o Livro do ISSQN, preparando os arquivos para o Sintegra.");
const QString DicaLP = QStringLiteral(
    "Atende organizações comerciais, industriais, rurais e de serviços, optantes pelo LUCRO "
    "PRESUMIDO. Faz a Contabilidade e confecciona os Livros de Entradas e Saídas, Apuração do "
    "ICMS e do IPI, e o Livro do ISSQN, preparando os arquivos para o Sintegra e SPEDs.");
const QString DicaCT = QStringLiteral(
    "Atende organizações comerciais, industriais, rurais e de serviços, com fins lucrativos, e "
    "também ENTIDADES SEM FINS LUCRATIVOS. Faz a Contabilidade e confecciona os Livros de "
    "Entradas e Saídas, Apuração do ICMS e do IPI, e o Livro do ISSQN, preparando os arquivos "
    "para o Sintegra e SPEDs.");
const QString DicaFolha = QStringLiteral(
    "Executa toda a rotina do departamento de pessoal. Faz holerites, pró-labores, CAGED, SEFIP, "
    "INSS-GPS, FGTS etc.");
const QString DicaReatualiza = QStringLiteral("Atualiza todos os Módulos do Sistema caso tenha "
                                              "ocorrido algum erro ao baixar alguma atualização.");
const QString DicaBackup = QStringLiteral(
    "Você pode salvar o Backup em qualquer lugar da sua máquina ou pendrive, podendo "
    "posteriormente se precisar, restaurá-lo. Recomenda-se que uma vez por semana faça um Backup "
    "e guarde-o em um pen drive ou CD preferencialmente. ");
const QString DicaSuporte = QStringLiteral("Links para contato sobre dúvidas e acesso a vídeos.");
const QString DicaManuais = QStringLiteral("Manuais em vídeo de como utilizar o Sistema Varnel.");
const QString DicaPDF = QStringLiteral(
    "Será instalado em seu computador uma aplicação de terceiros para possibilitar a escolha e "
    "impressão dos livros em PDF. Esta é uma ferramenta em fase de teste, podendo seu computador "
    "não ser compatível com a mesma.");

// A picture of the launcher's own, with its highlighted twin, of side twips.
ImagemClicavel* Imagem(const QString& nome, int ladoTwips, QWidget* pai)
{
    auto* imagem = new ImagemClicavel(nome, {});
    imagem->defineImagens(ImagemLancador(nome, ladoTwips, pai),
                          ImagemLancador(nome, ladoTwips, pai, true));
    return imagem;
}

// The highlighted twin of a top-right button: the same picture, highlighted.
ImagemClicavel* Foco(const QString& nome, const QString& imagem, QWidget* pai)
{
    auto* foco = new ImagemClicavel(nome, {});
    foco->setPixmap(ImagemLancador(imagem, LadoBotaoTwips, pai, true));
    return foco;
}

ImagemClicavel* Legenda(const QString& nome, const QString& texto)
{
    auto* legenda = new ImagemClicavel(nome, texto);
    legenda->defineCor(CorRepouso);
    return legenda;
}

// A picture with its caption lines under it; the first line's access key takes the focus to the
// picture, which Enter then presses.
QWidget* Item(ImagemClicavel* imagem, const QList<QLabel*>& legendas)
{
    legendas.front()->setBuddy(imagem);
    auto* item = new QWidget;
    auto* layout = new QVBoxLayout(item);
    layout->setContentsMargins(4, 4, 4, 4);
    // The caption's lines read as one caption.
    layout->setSpacing(0);
    layout->addWidget(imagem, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    for (QLabel* legenda : legendas) {
        legenda->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(legenda, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    return item;
}

QLabel* Titulo(const QString& nome, const QString& texto)
{
    auto* titulo = new QLabel(texto);
    titulo->setObjectName(nome);
    titulo->setStyleSheet(QStringLiteral("color: %1;").arg(CorRepouso));
    return titulo;
}

// A line of the rows' decoration.
QFrame* Linha(const QString& nome)
{
    auto* linha = new QFrame;
    linha->setObjectName(nome);
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: rgba(31, 58, 110, 70);"));
    return linha;
}

void ExecutaModal(QDialog&& janela)
{
    janela.exec();
}

} // namespace

frmMnuQuillon* frmMnuQuillon::atual()
{
    return JanelaAtual;
}

frmMnuQuillon::frmMnuQuillon(QWidget* parent)
    : Formulario(parent), img1024(new QLabel),
      Label2(Titulo(QStringLiteral("Label2"), QStringLiteral("Contábil e Fiscal:"))),
      imgSS(Imagem(QStringLiteral("imgSS"), LadoProgramaTwips, this)),
      lblSS(Legenda(QStringLiteral("lblSS"), QStringLiteral("Raziviv &Nacional"))),
      imgLP(Imagem(QStringLiteral("imgLP"), LadoProgramaTwips, this)),
      lblLP(Legenda(QStringLiteral("lblLP"), QStringLiteral("&Brevant"))),
      imgCT(Imagem(QStringLiteral("imgCT"), LadoProgramaTwips, this)),
      lblCT(Legenda(QStringLiteral("lblCT"), QStringLiteral("&Geral"))),
      Label3(Titulo(QStringLiteral("Label3"), QStringLiteral("Utilitários"))),
      imgFolha(Imagem(QStringLiteral("imgFolha"), LadoUtilitarioTwips, this)),
      imgReatualiza(Imagem(QStringLiteral("imgReatualiza"), LadoUtilitarioTwips, this)),
      imgBackup(Imagem(QStringLiteral("imgBackup"), LadoUtilitarioTwips, this)),
      imgNuvem(Imagem(QStringLiteral("imgNuvem"), LadoUtilitarioTwips, this)),
      lblBackupDescricao(
          Legenda(QStringLiteral("lblBackupDescricao"), QStringLiteral("Backup &On Line"))),
      imgSuporte(Imagem(QStringLiteral("imgSuporte"), LadoUtilitarioTwips, this)),
      imgManuaisYouTube(Imagem(QStringLiteral("imgManuaisYouTube"), LadoUtilitarioTwips, this)),
      imgPDF(Imagem(QStringLiteral("imgPDF"), LadoUtilitarioTwips, this)),
      imgAtualizaFolha(Imagem(QStringLiteral("imgAtualizaFolha"), LadoUtilitarioTwips, this)),
      lblAtualizaFolha(Legenda(QStringLiteral("lblAtualizaFolha"),
                               QStringLiteral("POR FAVOR, &atualize sua Folha de Pgto"))),
      imgFacebook(Imagem(QStringLiteral("imgFacebook"), LadoUtilitarioTwips, this)),
      lblCurtaPaginaFacebook(Legenda(QStringLiteral("lblCurtaPaginaFacebook"),
                                     QStringLiteral("&Página Varnel no Facebook"))),
      imgYouTube(Imagem(QStringLiteral("imgYouTube"), LadoUtilitarioTwips, this)),
      lblYouTube(Legenda(QStringLiteral("lblYouTube"),
                         QStringLiteral("Canal Varnel no &YouTube (Manuais)"))),
      lblControleClientes(
          Legenda(QStringLiteral("lblControleClientes"), QStringLiteral("- Controle de clientes"))),
      lblContas(Legenda(QStringLiteral("lblContas"), QStringLiteral("- Contas a pagar"))),
      label1(Titulo(QStringLiteral("label1"), QStringLiteral("Avisos:"))),
      txtMural(new QPlainTextEdit), txtDicas(new QPlainTextEdit),
      imgAbout(Imagem(QStringLiteral("imgAbout"), LadoBotaoTwips, this)),
      imgAboutFocus(Foco(QStringLiteral("imgAboutFocus"), QStringLiteral("imgAbout"), this)),
      imgMin(Imagem(QStringLiteral("imgMin"), LadoBotaoTwips, this)),
      imgMinFocus(Foco(QStringLiteral("imgMinFocus"), QStringLiteral("imgMin"), this)),
      imgClose(Imagem(QStringLiteral("imgClose"), LadoBotaoTwips, this)),
      imgCloseFocus(Foco(QStringLiteral("imgCloseFocus"), QStringLiteral("imgClose"), this)),
      Line1(Linha(QStringLiteral("Line1"))), Line2(Linha(QStringLiteral("Line2"))),
      Timer1(new QTimer(this)), trvMenu(new QTreeWidget(this))
{
    JanelaAtual = this;
    setObjectName(QStringLiteral("frmMnuQuillon"));
    setWindowTitle(QStringLiteral("Quillon"));
    // The captions in 8 points, the rows' headings bold and larger, so that every caption fits
    // the window's width.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);
    img1024->setObjectName(QStringLiteral("img1024"));
    txtMural->setObjectName(QStringLiteral("txtMural"));
    txtMural->setReadOnly(true);
    txtDicas->setObjectName(QStringLiteral("txtDicas"));
    txtDicas->setReadOnly(true);
    txtDicas->hide();
    Timer1->setObjectName(QStringLiteral("Timer1"));
    trvMenu->setObjectName(QStringLiteral("trvMenu"));
    trvMenu->hide();
    imgAtualizaFolha->hide();
    lblAtualizaFolha->hide();
    lblControleClientes->hide();
    lblContas->hide();
    for (ImagemClicavel* foco : {imgAboutFocus, imgMinFocus, imgCloseFocus})
        foco->hide();
    imgAboutFocus->setToolTip(QStringLiteral("Sobre"));
    imgMinFocus->setToolTip(QStringLiteral("Minimizar"));
    imgCloseFocus->setToolTip(QStringLiteral("Fechar"));
    setWindowIcon(QIcon(ImagemLancador(QStringLiteral("imgQuillon"), QSize(64, 64))));
    // The background picture covers the client area under every other control; presses and
    // moves over it reach the window (dragging, the highlights' reset).
    img1024->setParent(this);
    img1024->setMouseTracking(true);
    img1024->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The three buttons of the top right, each pair in one place.
    const QList<std::pair<ImagemClicavel*, int>> botoes = {
        {imgAbout, 9240},    {imgAboutFocus, 9240}, {imgMin, 9720},
        {imgMinFocus, 9720}, {imgClose, 10200},     {imgCloseFocus, 10200}};
    for (const auto& [botao, esquerda] : botoes) {
        botao->setParent(this);
        botao->setGeometry(TwipsEmPixels(esquerda, this), TwipsEmPixels(360, this),
                           TwipsEmPixels(LadoBotaoTwips, this),
                           TwipsEmPixels(LadoBotaoTwips, this));
        // The plain picture shows, its highlighted twin only under the pointer.
        botao->setVisible(botao == imgAbout || botao == imgMin || botao == imgClose);
    }
    auto* contabil = new QHBoxLayout;
    contabil->addWidget(Label2);
    contabil->addWidget(Item(imgLP, {lblLP}));
    contabil->addWidget(Item(imgSS, {lblSS}));
    contabil->addWidget(Item(imgCT, {lblCT}));
    contabil->addStretch();
    auto* utilitarios = new QHBoxLayout;
    utilitarios->addWidget(Label3);
    utilitarios->addWidget(
        Item(imgFolha, {Legenda(QStringLiteral("Label4"), QStringLiteral("&Folha de Pgto"))}));
    utilitarios->addWidget(
        Item(imgReatualiza, {Legenda(QStringLiteral("Label5"), QStringLiteral("&Reatualização ")),
                             Legenda(QStringLiteral("Label6"), QStringLiteral("do Sistema"))}));
    utilitarios->addWidget(
        Item(imgBackup, {Legenda(QStringLiteral("Label8"), QStringLiteral("Bac&kup -")),
                         Legenda(QStringLiteral("Label7"), QStringLiteral("Gerar/Restaurar"))}));
    utilitarios->addWidget(Item(imgNuvem, {lblBackupDescricao}));
    utilitarios->addWidget(
        Item(imgSuporte, {Legenda(QStringLiteral("Label9"), QStringLiteral("&Suporte"))}));
    utilitarios->addStretch();
    auto* extras = new QHBoxLayout;
    extras->addWidget(
        Item(imgManuaisYouTube, {Legenda(QStringLiteral("Label12"), QStringLiteral("&Manuais"))}));
    extras->addWidget(
        Item(imgPDF, {Legenda(QStringLiteral("Label10"), QStringLiteral("&Instalar relatórios")),
                      Legenda(QStringLiteral("Label11"), QStringLiteral("em PDF"))}));
    extras->addWidget(Item(imgAtualizaFolha, {lblAtualizaFolha}));
    extras->addStretch();
    auto* links = new QVBoxLayout;
    links->addWidget(Item(imgFacebook, {lblCurtaPaginaFacebook}));
    links->addWidget(Item(imgYouTube, {lblYouTube}));
    auto* mural = new QVBoxLayout;
    mural->addWidget(label1);
    mural->addWidget(txtMural);
    mural->addWidget(lblControleClientes);
    mural->addWidget(lblContas);
    auto* rodape = new QHBoxLayout;
    rodape->addLayout(links);
    rodape->addLayout(mural, 1);
    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(contabil);
    esquerda->addWidget(Line1);
    esquerda->addLayout(utilitarios);
    esquerda->addWidget(Line2);
    esquerda->addLayout(extras);
    esquerda->addLayout(rodape);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 1);
    corpo->addWidget(txtDicas);
    txtDicas->setFixedWidth(TwipsEmPixels(2700, this));
    // The tips, the links of the programs found and the payroll's update come and go as the
    // mouse passes: the launcher keeps the size it took when shown.
    GuardaLugar({txtDicas, lblControleClientes, lblContas, imgAtualizaFolha, lblAtualizaFolha});
    auto* layout = new QVBoxLayout(this);
    // Below the top band the window is dragged by.
    layout->setContentsMargins(12, TwipsEmPixels(FaixaArrastoTwips, this) + 8, 12, 12);
    layout->addLayout(corpo, 1);
    // (A caption's colour is a style sheet of its own, which keeps it from the window's font.)
    QFont fonte = font();
    fonte.setPointSize(8);
    setFont(fonte);
    for (QLabel* legenda : findChildren<QLabel*>())
        legenda->setFont(fonte);
    fonte.setBold(true);
    fonte.setPointSize(10);
    for (QLabel* titulo : {Label2, Label3, label1})
        titulo->setFont(fonte);
    setFixedSize(TwipsEmPixels(10935, this), TwipsEmPixels(8460, this));
    img1024->setGeometry(rect());
    img1024->setPixmap(ImagemLancador(QStringLiteral("img1024"), size()));
    img1024->lower();

    // Every picture and link that acts is a button: Tab reaches it in reading order, Enter or
    // the space bar presses it (the top-right buttons' plain pictures press their twins).
    for (ImagemClicavel* botao :
         {imgLP, imgSS, imgCT, imgFolha, imgReatualiza, imgBackup, imgNuvem, imgSuporte,
          imgManuaisYouTube, imgPDF, imgAtualizaFolha, imgFacebook, imgYouTube, lblControleClientes,
          lblContas, imgAbout, imgMin, imgClose})
        botao->tomaFoco();
    connect(imgSS, &ImagemClicavel::clicado, this,
            [this] { iniciaSuite(QStringLiteral("Tervano")); });
    connect(imgLP, &ImagemClicavel::clicado, this,
            [this] { iniciaSuite(QStringLiteral("Brevant")); });
    connect(imgCT, &ImagemClicavel::clicado, this, &frmMnuQuillon::contabilidadeGeral);
    connect(imgFolha, &ImagemClicavel::clicado, this, &frmMnuQuillon::folhaPagamento);
    connect(imgReatualiza, &ImagemClicavel::clicado, this, &frmMnuQuillon::reatualiza);
    connect(imgBackup, &ImagemClicavel::clicado, this,
            [this] { ExecutaModal(frmBackupEscolha(this)); });
    connect(imgNuvem, &ImagemClicavel::clicado, this, &frmMnuQuillon::backupNuvem);
    connect(imgSuporte, &ImagemClicavel::clicado, this, [this] { ExecutaModal(frmSuporte(this)); });
    connect(imgManuaisYouTube, &ImagemClicavel::clicado, this,
            [] { AbreEndereco(EnderecoVideosCanal()); });
    for (ImagemClicavel* c : {imgYouTube, lblYouTube})
        connect(c, &ImagemClicavel::clicado, this, [] { AbreEndereco(EnderecoCanal()); });
    for (ImagemClicavel* c : {imgFacebook, lblCurtaPaginaFacebook})
        connect(c, &ImagemClicavel::clicado, this, [] { AbreEndereco(EnderecoPaginaSocial()); });
    connect(imgPDF, &ImagemClicavel::clicado, this, &frmMnuQuillon::instalaPDF);
    connect(imgAtualizaFolha, &ImagemClicavel::clicado, this, &frmMnuQuillon::atualizaFolha);
    connect(lblControleClientes, &ImagemClicavel::clicado, this,
            [this] { iniciaEEncerra(QStringLiteral("Faturamento")); });
    connect(lblContas, &ImagemClicavel::clicado, this,
            [this] { iniciaEEncerra(QStringLiteral("ContasPagar")); });
    connect(imgAboutFocus, &ImagemClicavel::clicado, this,
            [this] { ExecutaModal(frmSobre(this)); });
    connect(imgMinFocus, &ImagemClicavel::clicado, this, &frmMnuQuillon::minimizaNaBandeja);
    connect(imgCloseFocus, &ImagemClicavel::clicado, this, &QWidget::close);

    connect(imgSS, &ImagemClicavel::passou, this, [this] { passaSobre(imgSS, lblSS, DicaSS); });
    connect(imgLP, &ImagemClicavel::passou, this, [this] { passaSobre(imgLP, lblLP, DicaLP); });
    connect(imgCT, &ImagemClicavel::passou, this, [this] { passaSobre(imgCT, lblCT, DicaCT); });
    const QList<std::pair<ImagemClicavel*, QString>> dicas = {
        {imgFolha, DicaFolha},     {imgReatualiza, DicaReatualiza},  {imgBackup, DicaBackup},
        {imgSuporte, DicaSuporte}, {imgManuaisYouTube, DicaManuais}, {imgPDF, DicaPDF}};
    for (const auto& [imagem, dica] : dicas)
        connect(imagem, &ImagemClicavel::passou, this,
                [this, dica = dica] { passaSobre(nullptr, nullptr, dica); });
    for (ImagemClicavel* legenda :
         {lblControleClientes, lblContas, lblCurtaPaginaFacebook, lblYouTube})
        connect(legenda, &ImagemClicavel::passou, this,
                [this, legenda] { passaSobre(nullptr, legenda, {}); });
    const QList<std::pair<ImagemClicavel*, ImagemClicavel*>> pares = {
        {imgAbout, imgAboutFocus}, {imgMin, imgMinFocus}, {imgClose, imgCloseFocus}};
    for (const auto& [simples, foco] : pares) {
        connect(simples, &ImagemClicavel::passou, this, [simples = simples, foco = foco] {
            // Reached by the keyboard, the plain picture keeps the focus and shows it.
            if (simples->hasFocus())
                return;
            simples->hide();
            foco->show();
        });
        // A click that reaches the plain picture (the pointer came back over it while another
        // program had the screen, so no move swapped the pictures) acts as its twin's.
        connect(simples, &ImagemClicavel::clicado, foco, &ImagemClicavel::clicado);
    }

    DefineTransparencia(this, 0);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &frmMnuQuillon::Timer1Timer);
    connect(trvMenu, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { acaoMenu(item->data(0, Qt::UserRole).toString()); });
    CentralizaNaTela(this);
}

void frmMnuQuillon::aoCarregar()
{
    // The fade starts with the showing, so that each of its steps reaches the screen.
    Timer1->start();
}

void frmMnuQuillon::aguardaFade()
{
    while (Timer1->isActive() && opacidade_ < 250 && isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void frmMnuQuillon::Timer1Timer()
{
    opacidade_ += 10;
    if (opacidade_ > 255) {
        Timer1->stop();
        if (!somTocado_) {
            somTocado_ = true;
            tocaSom(arquivoSom);
        }
        return;
    }
    DefineTransparencia(this, opacidade_);
}

void frmMnuQuillon::aoAtivar()
{
    // Centred on the screen each time it becomes active, also when a window of the launcher
    // closes over it, even after it was dragged.
    ColocaJaMostrada(this);
    if (trvMenu->topLevelItemCount() == 0)
        montaArvore();
    if (ExisteProgramaExterno(QStringLiteral("Faturamento")))
        lblControleClientes->show();
    if (ExisteProgramaExterno(QStringLiteral("ContasPagar")))
        lblContas->show();
}

void frmMnuQuillon::montaArvore()
{
    struct No {
        const char* chave;
        const char* texto;
        const char* pai;
    };
    static const No nos[] = {
        {"CF", "Contábil e Fiscal", nullptr},
        {"UT", "Utilitários", nullptr},
        {"SisCont", "- Geral", "CF"},
        {"SisSS", "- Optantes do Raziviv", "CF"},
        {"SisLP", "- Optantes do Presumido", "CF"},
        {"SisFolha", "- Folha de Pagamento", "UT"},
        {"Reatualizar", "- Reatualização do Sistema", "UT"},
        {"Restaurar", "- Backup - Gerar/Restaurar", "UT"},
        {"Suporte", "- Suporte - Manuais", "UT"},
    };
    QHash<QString, QTreeWidgetItem*> itens;
    for (const No& no : nos) {
        QTreeWidgetItem* item = no.pai
                                    ? new QTreeWidgetItem(itens.value(QString::fromLatin1(no.pai)))
                                    : new QTreeWidgetItem(trvMenu);
        item->setText(0, QString::fromUtf8(no.texto));
        item->setData(0, Qt::UserRole, QString::fromLatin1(no.chave));
        if (!no.pai) {
            QFont negrito = item->font(0);
            negrito.setBold(true);
            item->setFont(0, negrito);
            item->setExpanded(true);
        }
        itens.insert(QString::fromLatin1(no.chave), item);
    }
    trvMenu->setCurrentItem(itens.value(QStringLiteral("CF")));
    acaoMenu(QStringLiteral("CF"));
}

void frmMnuQuillon::acaoMenu(const QString& chave)
{
    // A program started from the tree ends the launcher's window.
    bool iniciado = false;
    if (chave == QLatin1String("SisSS"))
        iniciado = iniciaSuite(QStringLiteral("Tervano"));
    else if (chave == QLatin1String("SisLP"))
        iniciado = iniciaSuite(QStringLiteral("Brevant"));
    else if (chave == QLatin1String("SisCont"))
        iniciado = contabilidadeGeral();
    else if (chave == QLatin1String("SisFolha"))
        iniciado = folhaPagamento();
    else if (chave == QLatin1String("Suporte"))
        ExecutaModal(frmSuporte(this));
    else if (chave == QLatin1String("Restaurar"))
        ExecutaModal(frmBackupEscolha(this));
    else if (chave == QLatin1String("Reatualizar"))
        reatualiza();
    else if (chave.startsWith(QLatin1String("CO")) || chave.startsWith(QLatin1String("AD")))
        Mensagem(QStringLiteral("Módulo em elaboração!\r\nPrevisão para próximo semestre!"));
    if (iniciado)
        close();
}

void frmMnuQuillon::passaSobre(ImagemClicavel* imagem, ImagemClicavel* legenda, const QString& dica)
{
    restauraDestaques();
    if (legenda)
        legenda->defineCor(CorDestaque);
    if (imagem)
        imagem->destaca(true);
    if (!dica.isEmpty()) {
        txtDicas->setPlainText(dica);
        txtDicas->show();
    }
}

void frmMnuQuillon::restauraDestaques()
{
    txtDicas->hide();
    for (ImagemClicavel* legenda : {lblBackupDescricao, lblCurtaPaginaFacebook, lblYouTube,
                                    lblControleClientes, lblContas, lblLP, lblSS, lblCT})
        legenda->defineCor(CorRepouso);
    for (ImagemClicavel* imagem : {imgLP, imgSS, imgCT})
        imagem->destaca(false);
    const QList<std::pair<ImagemClicavel*, ImagemClicavel*>> pares = {
        {imgAbout, imgAboutFocus}, {imgMin, imgMinFocus}, {imgClose, imgCloseFocus}};
    for (const auto& [simples, foco] : pares) {
        foco->hide();
        simples->show();
    }
}

void frmMnuQuillon::mousePressEvent(QMouseEvent* e)
{
    arrasto_.pressiona(this, e);
}

void frmMnuQuillon::mouseMoveEvent(QMouseEvent* e)
{
    restauraDestaques();
    arrasto_.move(this, e);
}

bool frmMnuQuillon::iniciaSuite(const QString& programa)
{
    if (IniciaProgramaSuite(programa))
        return true;
    Mensagem(QStringLiteral("Não foi possível iniciar o programa %1.").arg(programa),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
    return false;
}

bool frmMnuQuillon::contabilidadeGeral()
{
    bool contabilidadeExterna = false;
    try {
        contabilidadeExterna =
            ConexaoBanco.isOpen() && ExisteEmpresaNaContabilidadeExterna(ConexaoBanco);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
        return false;
    }
    if (!contabilidadeExterna)
        return ExisteProgramaSuite(QStringLiteral("Orlumo")) &&
               iniciaSuite(QStringLiteral("Orlumo"));
    if (!ExisteProgramaExterno(QStringLiteral("Contabilidade")))
        return false;
    EnviaArquivoClienteFTP();
    return IniciaProgramaExterno(QStringLiteral("Contabilidade"));
}

bool frmMnuQuillon::folhaPagamento()
{
    // Where the first payroll's folder exists the payroll is that one: without its program the
    // download is offered, the other payroll is not looked for.
    const QString folha = ProgramaExterno(QStringLiteral("Folha"));
    const bool pastaFolha = !folha.isEmpty() && QFileInfo(folha).absoluteDir().exists();
    if (IniciaProgramaExterno(pastaFolha ? QStringLiteral("Folha") : QStringLiteral("Folha10")))
        return true;
    if (Mensagem(QStringLiteral("O Varnel será fechado para executar o download do módulo Folha "
                                "de Pagamento.\rDeseja fazer o download agora?"),
                 BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                 QStringLiteral("Aviso")) != RespostaMensagem::Sim)
        return false;
    Mensagem(QStringLiteral("Por favor, após o término do download, instale a Folha de Pagamento "
                            "clicando no arquivo baixado."),
             BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso!"));
    AbreEndereco(PaginaSite(QStringLiteral("pagrix10.exe")));
    close();
    return false;
}

void frmMnuQuillon::reatualiza()
{
    for (const QString& nome : {QStringLiteral("NVersao.ini"), QStringLiteral("Update.ini")})
        QFile::remove(CaminhoDados(nome));
    MostraAtualizacaoModal();
}

void frmMnuQuillon::backupNuvem()
{
    frmGerarBackupMdb backup(this);
    backup.Frame1->hide();
    backup.exec();
}

void frmMnuQuillon::instalaPDF()
{
    if (QDir(CaminhoDados(QStringLiteral("pdf"))).exists() &&
        Mensagem(QStringLiteral("O relatório em PDF já foi instalado, deseja instalar novamente?"),
                 BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                 QStringLiteral("Atenção")) != RespostaMensagem::Sim)
        return;
    const bool video =
        Mensagem(DicaPDF + QStringLiteral(" Deseja ver o vídeo-manual de configuração?"),
                 BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                 QStringLiteral("Atenção")) == RespostaMensagem::Sim;
    AbreEndereco(video ? EnderecoWeb(QStringLiteral("Video_PDF"))
                       : PaginaSite(QStringLiteral("pdf.exe")));
}

void frmMnuQuillon::atualizaFolha()
{
    AbreEndereco(PaginaSite(QStringLiteral("novapagrix.exe")));
    imgAtualizaFolha->hide();
    lblAtualizaFolha->hide();
    if (EnderecoSiteFabricante().isEmpty() ||
        !BaixaTextoURL(PaginaSite(QStringLiteral("varnel/versaopagrix.asp"))))
        return;
    GravaIni(QStringLiteral("VERSAO"), QStringLiteral("NVersao"),
             LeValorIniTexto(TextoBaixado, QStringLiteral("VERSAO"), QStringLiteral("executavel")),
             CaminhoDados(QStringLiteral("NVersaoPagrix.ini")));
}

void frmMnuQuillon::iniciaEEncerra(const QString& chave)
{
    IniciaProgramaExterno(chave);
    semEncerramento_ = true;
    QCoreApplication::exit(0);
}

void frmMnuQuillon::minimizaNaBandeja()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        showMinimized();
        return;
    }
    if (!bandeja_) {
        bandeja_ = new QSystemTrayIcon(windowIcon(), this);
        bandeja_->setToolTip(QStringLiteral("QUILLON - Inativo"));
        connect(bandeja_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason motivo) {
                    if (motivo != QSystemTrayIcon::DoubleClick)
                        return;
                    imgMinFocus->hide();
                    imgMin->show();
                    showNormal();
                });
    }
    bandeja_->show();
    hide();
}

bool frmMnuQuillon::aoDescarregar()
{
    if (semEncerramento_)
        return true;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela != this && janela->isVisible())
            janela->close();
    const QString falha = EncerraLancador(ConexaoBanco, QDate::currentDate());
    if (!falha.isEmpty())
        Mensagem(falha, BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Quillon"));
    return true;
}

} // namespace launcher
