/*
 * Builds the named controls and small layouts that the company windows are put together from. The
 * box builders stack: Caixa makes the plain box, CaixaTexto and CaixaMascara add a key treatment,
 * and CaixaTelefone picks one of those two. Controls come back without a parent, and the layout
 * that takes them in gives them one. GradeCampos keeps a row and column cursor that campo and
 * secao move on, so fields appear in the order of the calls.
 */
#include "Campos.h"

#include "core/interface/MascaraTexto.h"
#include "core/interface/mod_Formatacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

QLineEdit* Caixa(const QString& nome, int maxLength)
{
    auto* c = new QLineEdit;
    c->setObjectName(nome);
    if (maxLength > 0)
        c->setMaxLength(maxLength);
    return c;
}

QLineEdit* CaixaTexto(const QString& nome, int maxLength)
{
    QLineEdit* c = Caixa(nome, maxLength);
    AplicaMascaraTexto(c);
    return c;
}

QLineEdit* CaixaMascara(const QString& nome, int maxLength, MascaraCaixaTexto::Filtro filtro)
{
    QLineEdit* c = Caixa(nome, maxLength);
    new MascaraCaixaTexto(c, std::move(filtro));
    return c;
}

QLineEdit* CaixaTelefone(const QString& nome, bool soDigitos)
{
    return soDigitos ? CaixaMascara(nome, 15, DigitosKeyPress) : CaixaTexto(nome, 15);
}

int DigitosKeyPress(QLineEdit*, int tecla)
{
    // Returning the key lets it through and 0 drops it: "5" comes back as its own code, "a" as 0.
    // Backspace is named apart because it lies outside the range of digits.
    return tecla == CodigoTecla::Backspace ||
                   (tecla >= CodigoTecla::Digito0 && tecla <= CodigoTecla::Digito9)
               ? tecla
               : 0;
}

QComboBox* Lista(const QString& nome, const QStringList& itens, bool editavel)
{
    auto* l = new QComboBox;
    l->setObjectName(nome);
    l->setEditable(editavel);
    l->addItems(itens);
    // Has to follow addItems, because filling an empty combo selects its first item. With -1 the
    // list opens with nothing chosen.
    l->setCurrentIndex(-1);
    return l;
}

QPushButton* Botao(const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nome);
    return b;
}

QPushButton* BotaoDeBusca(const QString& nome, const QString& texto)
{
    QPushButton* b = Botao(nome, texto);
    b->setFocusPolicy(Qt::NoFocus);
    // In a dialog a push button is auto-default, so Enter in a nearby box could press it.
    b->setAutoDefault(false);
    return b;
}

// With a parent the grid becomes that widget's layout; without one the caller has to place it
// through layout().
GradeCampos::GradeCampos(QWidget* pai) : grade_(new QGridLayout(pai)) {}

QLabel* GradeCampos::campo(const QString& rotulo, QWidget* controle, const QString& nomeRotulo,
                           bool novaLinha)
{
    // coluna_ goes 0, 2, 4, so the third pair finds 4 and starts the next row at 0. On a row still
    // empty novaLinha changes nothing, which avoids a blank row.
    if ((novaLinha && coluna_ > 0) || coluna_ >= 4) {
        ++linha_;
        coluna_ = 0;
    }
    auto* r = new QLabel(rotulo);
    if (!nomeRotulo.isEmpty())
        r->setObjectName(nomeRotulo);
    grade_->addWidget(r, linha_, coluna_);
    grade_->addWidget(controle, linha_, coluna_ + 1);
    coluna_ += 2;
    return r;
}

QLabel* GradeCampos::secao(const QString& texto)
{
    // Closes a row that already holds a pair, so that the heading does not cover it.
    if (coluna_ > 0)
        ++linha_;
    coluna_ = 0;
    auto* r = new QLabel(texto);
    QFont negrito = r->font();
    negrito.setBold(true);
    r->setFont(negrito);
    // Spans all four columns and leaves the cursor on the row below: after one pair in row 0, the
    // heading takes row 1 and the next field row 2.
    grade_->addWidget(r, linha_++, 0, 1, 4);
    return r;
}

QLabel* RotuloListaParticipacoes()
{
    auto* r = new QLabel(QStringLiteral("Lista de participação do(s) sócio(s) em outra(s) "
                                        "empresa(s)"));
    r->setObjectName(QStringLiteral("lblListaParticipacoes"));
    return r;
}

void AdicionaTextoRequisitos(QBoxLayout* layout, const QString& quebraAntes)
{
    layout->addWidget(Rotulo(QStringLiteral("lblLinhaInfo1"),
                             QStringLiteral("A lista abaixo, exibe um resumo dos dados informados "
                                            "durante o processo de cadastramento.")));
    QString texto = QStringLiteral("Nela é possível verificar a situação de sua empresa quanto ao "
                                   "enquadramento no programa RAZIVIV NACIONAL da Receita "
                                   "Federal, conforme mostra a lista de requisitos abaixo.");
    // Turns the character before quebraAntes into the line break: with "Federal", the blank after
    // "Receita" goes. quebraAntes must occur in the text, and not at its very start.
    texto.replace(texto.indexOf(quebraAntes) - 1, 1, QLatin1Char('\n'));
    layout->addWidget(Rotulo(QStringLiteral("txtInfo2"), texto));
}

void PoeImagemBotao(QPushButton* botao, const QString& chave)
{
    const QSize tamanho(16, 16);
    const QPixmap cor =
        QIcon(QStringLiteral(":/company/comum/imagens/%1.svg").arg(chave)).pixmap(tamanho);
    // The loop below reads each row as QRgb values, which needs this format of 32 bits with plain
    // alpha.
    QImage cinza = cor.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cinza.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(cinza.scanLine(y));
        for (int x = 0; x < cinza.width(); ++x) {
            const int g = qGray(linha[x]);
            // Keeps the alpha, so transparent parts stay transparent in the grey picture. Opaque
            // pure red, for one, becomes grey 87.
            linha[x] = qRgba(g, g, g, qAlpha(linha[x]));
        }
    }
    QIcon icone;
    icone.addPixmap(cor, QIcon::Normal);
    icone.addPixmap(QPixmap::fromImage(cinza), QIcon::Disabled);
    botao->setIcon(icone);
    botao->setIconSize(tamanho);
}

QLayout* LinhaBotoes(std::initializer_list<QWidget*> botoes)
{
    auto* l = new QHBoxLayout;
    l->addStretch();
    for (QWidget* b : botoes)
        l->addWidget(b);
    return l;
}

QLabel* Titulo(const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QVBoxLayout* LayoutComTitulo(QWidget* janela, const QString& nomeTitulo, const QString& titulo,
                             const QString& subtitulo)
{
    // Installs the layout on janela, which must not have one yet.
    auto* layout = new QVBoxLayout(janela);
    layout->addWidget(Titulo(nomeTitulo, titulo));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"), subtitulo));
    return layout;
}

void MarcaRequisito(QLabel* imagem, bool ok)
{
    // The word carries the state as well as the colour, so the mark can be read without telling
    // green from red.
    imagem->setText(ok ? QStringLiteral("ok") : QStringLiteral("no"));
    imagem->setStyleSheet(ok ? QStringLiteral("color: green; font-weight: bold")
                             : QStringLiteral("color: red; font-weight: bold"));
}
