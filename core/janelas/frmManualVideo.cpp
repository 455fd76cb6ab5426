#include "frmManualVideo.h"

#include "core/config/EnderecosWeb.h"
#include "core/config/Pastas.h"
#include "core/programa/AbreEndereco.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

// Each subject with the setting of its video page; subjects that share a video share a key,
// and the entries' subjects have none.
struct AssuntoVideo {
    const char16_t* assunto;
    const char16_t* chave;
};

constexpr AssuntoVideo Assuntos[] = {
    {u"Contabilista", u"Video_Contabilista"},
    {u"Incluir Empresa", u"Video_IncluirEmpresa"},
    {u"Historico padrao", u"Video_SaldosContabeis"},
    {u"Plano de contas", u"Video_PlanoDeContas"},
    {u"Saldos contabeis", u"Video_SaldosContabeis"},
    {u"Dados da empresa", u"Video_DadosDaEmpresa"},
    {u"Clientes e fornecedores", u"Video_ClientesEFornecedores"},
    {u"Produtos e unidades", u"Video_ProdutosEUnidades"},
    {u"Lancamentos", u""},
    {u"Lancamentos SS", u""},
    {u"Inventario", u"Video_Inventario"},
    {u"Balancete", u"Video_Balancete"},
    {u"18 Livro Diario", u"Video_Sintegra"},
    {u"Livros fiscais geracao", u"Video_LivrosFiscaisGeracao"},
    {u"Sintegra", u"Video_Sintegra"},
    {u"Sped contabil", u"Video_SpedContabil"},
    {u"Sped fiscal", u"Video_SpedFiscal"},
    {u"23 Brevant", u"Video_SpedContabil"},
    {u"17 - Encerramento", u"Video_Encerramento"},
    {u"Livro Razao anual", u"Video_LivroRazaoAnual"},
};

const AssuntoVideo* Procura(const QString& assunto)
{
    const auto it =
        std::find_if(std::begin(Assuntos), std::end(Assuntos),
                     [&](const AssuntoVideo& a) { return assunto == QStringView(a.assunto); });
    return it == std::end(Assuntos) ? nullptr : it;
}

const QColor CorLinkSobMouse(0, 192, 0);

} // namespace

bool AssuntoVideoConhecido(const QString& assunto)
{
    return Procura(assunto) != nullptr;
}

QString PaginaLocalVideo(const QString& assunto)
{
    return PastaPrograma() + QStringLiteral("/Videos/") + assunto + QStringLiteral(".html");
}

QString EnderecoVideo(const QString& assunto)
{
    const AssuntoVideo* a = Procura(assunto);
    if (!a || !*a->chave)
        return {};
    return EnderecoWeb(QString::fromUtf16(a->chave));
}

frmManualVideo::frmManualVideo(QWidget* parent)
    : FormularioDialogo(parent), lblNomeVideo(new QLabel(QStringLiteral("Nome do Vídeo"))),
      wbsYouTube(new QTextBrowser), Label1(new QLabel(QStringLiteral("Link do vídeo:"))),
      lblLink(new QLabel(QStringLiteral("Label2")))
{
    setObjectName(QStringLiteral("frmManualVideo"));
    setWindowTitle(QStringLiteral("Manual"));
    setModal(true);

    lblNomeVideo->setObjectName(QStringLiteral("lblNomeVideo"));
    wbsYouTube->setObjectName(QStringLiteral("wbsYouTube"));
    Label1->setObjectName(QStringLiteral("Label1"));
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->installEventFilter(this);
    pintaLink(Qt::black);

    auto* link = new QHBoxLayout;
    link->addWidget(Label1);
    link->addWidget(lblLink, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNomeVideo);
    layout->addWidget(wbsYouTube, 1);
    layout->addLayout(link);
    resize(720, 540);
}

void frmManualVideo::aoAtivar()
{
    const QString assunto = lblNomeVideo->text();
    if (!AssuntoVideoConhecido(assunto))
        return;
    wbsYouTube->setSource(QUrl::fromLocalFile(PaginaLocalVideo(assunto)));
    lblLink->setText(EnderecoVideo(assunto));
}

bool frmManualVideo::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == lblLink) {
        switch (e->type()) {
        case QEvent::Enter:
            pintaLink(CorLinkSobMouse);
            break;
        case QEvent::Leave:
            pintaLink(Qt::black);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                AbreEndereco(lblLink->text());
            break;
        default:
            break;
        }
    }
    return FormularioDialogo::eventFilter(objeto, e);
}

void frmManualVideo::pintaLink(const QColor& cor)
{
    QPalette paleta = lblLink->palette();
    paleta.setColor(QPalette::WindowText, cor);
    lblLink->setPalette(paleta);
}
