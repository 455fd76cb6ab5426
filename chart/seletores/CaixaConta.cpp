/*
 * Joins an account box to its picker and to the rules for a typed code. The label paired with the
 * box holds the account's number, where 0 means that the text still has to be resolved. A key that
 * changes the box sets it to 0, and leaving the box resolves the text and fills the label again.
 */
#include "CaixaConta.h"

#include "core/interface/JanelaDisponivel.h"
#include "core/interface/TeclasControle.h"
#include "frmSeletorPlano.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

std::optional<ContaEscolhida> EscolheConta(const QString& picker, QWidget* pai,
                                           const QString& procura)
{
    // A picker that hid after an earlier choice is shown again as it was left.
    auto* seletor = pai->findChild<frmSeletorPlano*>(picker, Qt::FindDirectChildrenOnly);
    if (!seletor) {
        QWidget* janela = CriaJanelaDisponivel(picker);
        seletor = qobject_cast<frmSeletorPlano*>(janela);
        // A name that gives no window, or a window of another class, ends here without a choice.
        if (!seletor) {
            delete janela;
            return std::nullopt;
        }
        // The flags are passed again because setParent alone would clear them and embed the dialog
        // in pai as a plain child.
        seletor->setParent(pai, seletor->windowFlags());
    }
    // On a new picker the trees are still empty, so this only stores the code; aoAtivar searches
    // it after filling them.
    seletor->procura(procura);
    seletor->exec();
    const std::optional<ContaEscolhida> escolha = seletor->escolha();
    // Esc and the pickers that close after a choice unload it; the others stay with the caller.
    if (!escolha || seletor->descarregaAposEscolha()) {
        // Taken from pai at once, since deleteLater acts later and findChild could still return
        // the dying picker.
        seletor->setParent(nullptr);
        seletor->deleteLater();
    }
    return escolha;
}

void FiltroContaNaCaixa(QLineEdit* caixa)
{
    QObject::connect(caixa, &QLineEdit::textEdited, caixa, [caixa](const QString& t) {
        QString s = t;
        s.replace(u',', u'.').remove(u'\'');
        s = s.toUpper();
        // setText doesn't emit textEdited, so the filter doesn't call itself. It moves the cursor
        // to the end, hence the restored position, limited because a removed "'" shortens the
        // text.
        if (s != t) {
            const int pos = caixa->cursorPosition();
            caixa->setText(s);
            caixa->setCursorPosition(qMin(pos, int(s.size())));
        }
    });
}

bool TomaContaDigitada(QLineEdit* caixa, QLabel* codigo, const QString& picker, QLineEdit* nome)
{
    // A nonzero number means the account was already resolved, so the chart isn't read again.
    if (codigo->text().toInt() != 0 || caixa->text().trimmed().isEmpty())
        return true;
    const std::optional<ContaEscolhida> conta = ContaDigitada(picker, caixa->text());
    if (!conta) {
        caixa->setFocus(Qt::OtherFocusReason);
        caixa->selectAll();
        return false;
    }
    caixa->setText(conta->conta);
    caixa->setToolTip(conta->nome);
    if (nome)
        nome->setText(conta->nome);
    codigo->setText(QString::number(conta->codigo));
    return true;
}

void DeclaraCaixaConta(QLineEdit* caixa, QLabel* codigo, const QString& picker,
                       const std::function<void()>& abre, QLineEdit* nome)
{
    Teclas(caixa)
        .saiSe([caixa, codigo, picker, nome] {
            return TomaContaDigitada(caixa, codigo, picker, nome);
        })
        .selecionaAoEntrar()
        .baixoAbre(abre)
        .enterAvanca()
        .outraTeclaDescarta([caixa, codigo, nome] {
            codigo->setText(u"0"_s);
            caixa->setToolTip(QString());
            if (nome)
                nome->clear();
        });
}
