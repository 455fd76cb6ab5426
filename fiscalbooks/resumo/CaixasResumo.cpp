#include "CaixasResumo.h"

#include "core/interface/ConferenciaValor.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

QLineEdit* CaixaValorResumo(const QString& nome)
{
    auto* c = new QLineEdit(u"0"_s);
    c->setObjectName(nome);
    c->setAlignment(Qt::AlignRight);
    Teclas(c)
        .filtro([](QLineEdit*, int tecla) {
            const bool digito = tecla >= CodigoTecla::Digito0 && tecla <= CodigoTecla::Digito9;
            return digito || tecla == CodigoTecla::Virgula || tecla == CodigoTecla::Backspace
                       ? tecla
                       : 0;
        })
        .aoSair([c] {
            if (c->text().isEmpty())
                c->setText(u"0"_s);
        });
    // Pasted, dropped and left text is read as an amount ("1.000,00"), other text refused.
    ConfereValor(c);
    return c;
}

qint64 CentavosDigitados(const QLineEdit* caixa)
{
    return CentavosDaCaixa(caixa);
}

LinhasDescritas QuadroDescrito(const QString& titulo, const std::array<QString, 3>& rotulos,
                               const QString& nomeDescricao, const QString& nomeValor)
{
    LinhasDescritas l;
    l.quadro = new QGroupBox(titulo);
    auto* grade = new QGridLayout(l.quadro);
    for (int i = 0; i < 3; ++i) {
        l.descricao[i] = new QLineEdit;
        l.descricao[i]->setObjectName(nomeDescricao.arg(i + 1, 2, 10, QChar(u'0')));
        l.valor[i] = CaixaValorResumo(nomeValor.arg(i + 1, 2, 10, QChar(u'0')));
        grade->addWidget(new QLabel(rotulos[i]), i, 0);
        grade->addWidget(l.descricao[i], i, 1);
        grade->addWidget(new QLabel(u"Valor:"_s), i, 2);
        grade->addWidget(l.valor[i], i, 3);
    }
    grade->setColumnStretch(1, 1);
    return l;
}

QLabel* TituloResumo(const QString& texto)
{
    auto* t = new QLabel(texto);
    t->setObjectName(u"lblTitulo"_s);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    return t;
}

std::array<QString, 3> TextosDasCaixas(const std::array<QLineEdit*, 3>& caixas)
{
    return {caixas[0]->text(), caixas[1]->text(), caixas[2]->text()};
}

std::array<qint64, 3> CentavosDasCaixas(const std::array<QLineEdit*, 3>& caixas)
{
    return {CentavosDigitados(caixas[0]), CentavosDigitados(caixas[1]),
            CentavosDigitados(caixas[2])};
}
