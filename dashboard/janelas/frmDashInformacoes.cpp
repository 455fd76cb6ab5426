#include "frmDashInformacoes.h"

#include "ControlesPainel.h"
#include "core/interface/ControlesNomeados.h"
#include "frmDashboard.h"

#include <QStyle>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

QLabel* Legenda(const QString& nome, const QString& texto, QWidget* pai, const RetanguloTwips& r,
                bool centro = false)
{
    QLabel* l = Rotulo(nome, texto);
    l->setParent(pai);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    if (centro)
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ColocaEmTwips(l, r);
    return l;
}

QLabel* Titulo(const QString& nome, const QString& texto, QWidget* pai, const RetanguloTwips& r)
{
    QLabel* l = Legenda(nome, texto, pai, r);
    QFont f = l->font();
    f.setPointSize(18);
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Light));
    l->setPalette(p);
    return l;
}

} // namespace

frmDashInformacoes::frmDashInformacoes(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmDashInformacoes"_s);
    UsaFontePainel(this);
    setWindowTitle(u"Informações"_s);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(PixelsDeTwips(this, 6465), PixelsDeTwips(this, 4620));
    FundoPadraoPainel(this);

    Legenda(u"Label6"_s, u"Novidades da versão"_s, this, {240, 120, 3015, 255});
    Titulo(u"Label5"_s, u"- Atalhos adicionados"_s, this, {240, 480, 4935, 495});
    Legenda(u"Label1"_s, u"Clique para ativa-los"_s, this, {480, 960, 3015, 255});
    Image3 = FiguraPainel(u"Image3"_s, QStyle::SP_BrowserReload, this);
    ColocaEmTwips(Image3, {720, 1440, 960, 840});
    Label4 = Legenda(u"Label4"_s, u"Reabertura do Exercício"_s, this, {480, 2280, 1695, 375}, true);
    imgSelecionarEmpresa = FiguraPainel(u"imgSelecionarEmpresa"_s, QStyle::SP_DirHomeIcon, this);
    ColocaEmTwips(imgSelecionarEmpresa, {2520, 1440, 960, 840});
    lblSelecionarEmpresa = Legenda(u"lblSelecionarEmpresa"_s, u"Selecionar Empresa"_s, this,
                                   {2280, 2280, 1455, 375}, true);
    Titulo(u"Label2"_s, u"- Outras novidades"_s, this, {120, 2880, 4935, 495});
    Legenda(u"Label7"_s, u"- Criado complemento para lançamento contábil rápido"_s, this,
            {360, 3480, 5655, 375});
    Legenda(u"Label8"_s, u"- Modo de escolha dos ícones alterado para uma lista"_s, this,
            {360, 3840, 5655, 375});
    AoClicar(Image3, [] { MarcaAtalho(21); });
    AoClicar(imgSelecionarEmpresa, [] { MarcaAtalho(19); });
}

void frmDashInformacoes::MarcaAtalho(int linha)
{
    frmDashboard* painel = frmDashboard::instancia();
    if (!painel)
        return;
    if (QTreeWidgetItem* item = painel->lvwConfiguracao->topLevelItem(linha - 1))
        item->setCheckState(0, Qt::Checked);
}
