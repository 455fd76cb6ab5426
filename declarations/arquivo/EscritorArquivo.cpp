#include "EscritorArquivo.h"
#include "core/interface/mod_Formatacao.h"

#include "Codificacao.h"
#include "core/numeros/Decimal15.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

constexpr int FalhasMostradas = 20;

// The line being written, in UTF-16; each field appends its text to it.
using TextoLinha = std::u16string;

void Acrescenta(TextoLinha& linha, QStringView texto)
{
    linha.append(reinterpret_cast<const char16_t*>(texto.utf16()), size_t(texto.size()));
}

// The text of a value: a text read in place, a whole number's digits written into the view's
// own room, a value of another kind converted into its copy.
class TextoDoValorDado {
public:
    TextoDoValorDado(const QVariant& v, int tipo)
    {
        if (tipo == QMetaType::QString) {
            texto_ = *static_cast<const QString*>(v.constData());
        } else if (tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
            const qint64 n = tipo == QMetaType::Int ? *static_cast<const int*>(v.constData())
                                                    : *static_cast<const qint64*>(v.constData());
            // The digits as QString::number writes them, widened into the view's room.
            char bytes[24];
            const char* fim = std::to_chars(bytes, bytes + std::size(bytes), n).ptr;
            std::copy(static_cast<const char*>(bytes), fim, algarismos_);
            texto_ = QStringView(algarismos_, fim - bytes);
        } else {
            copia_ = v.toString();
            texto_ = copia_;
        }
    }
    TextoDoValorDado(const TextoDoValorDado&) = delete;
    TextoDoValorDado& operator=(const TextoDoValorDado&) = delete;

    QStringView texto() const { return texto_; }

private:
    QString copia_;
    char16_t algarismos_[24];
    QStringView texto_;
};

// Null, invalid or an empty text (a null text value holds an empty text).
bool Vazio(const QVariant& v, int tipo)
{
    if (tipo == QMetaType::QString)
        return static_cast<const QString*>(v.constData())->isEmpty();
    return v.isNull();
}

// Appends a text fitted to the field's width: filled on the side the kind asks for, cut as
// `corte` says. The reason of a failure, empty when the field passed.
QString Ajusta(TextoLinha& linha, const Campo& campo, CorteCampo corte, QStringView texto,
               bool larguraFixa, char16_t enche, bool encheAntes)
{
    if (campo.tamanho > 0 && texto.size() > campo.tamanho) {
        switch (corte) {
        case CorteCampo::Falha:
            return u"não cabe em %1 posições"_s.arg(campo.tamanho);
        case CorteCampo::Inicio:
            texto = texto.left(campo.tamanho);
            break;
        case CorteCampo::Fim:
            texto = texto.right(campo.tamanho);
            break;
        }
    }
    const size_t falta =
        larguraFixa && texto.size() < campo.tamanho ? size_t(campo.tamanho - texto.size()) : 0;
    if (encheAntes)
        linha.append(falta, enche);
    Acrescenta(linha, texto);
    if (!encheAntes)
        linha.append(falta, enche);
    return {};
}

// Appends a text as the file carries it (Ajusta), replacing only the texts with characters
// the file does not take.
QString AjustaNoArquivo(TextoLinha& linha, const Campo& campo, QStringView texto, QChar separador,
                        bool larguraFixa, char16_t enche, bool encheAntes)
{
    if (PassaNoArquivo(texto, separador))
        return Ajusta(linha, campo, campo.corte, texto, larguraFixa, enche, encheAntes);
    return Ajusta(linha, campo, campo.corte, TextoDoArquivo(texto.toString(), separador),
                  larguraFixa, enche, encheAntes);
}

QString Prepara(PreparoTexto preparo, QString texto)
{
    switch (preparo) {
    case PreparoTexto::Nenhum:
        return texto;
    case PreparoTexto::SemPontuacao:
        texto.remove(u'-').remove(u'/').remove(u'.');
        [[fallthrough]];
    case PreparoTexto::Apara:
        return texto.trimmed();
    }
    return texto;
}

std::optional<double> ComoNumero(const QVariant& v)
{
    bool ok = false;
    const double n = v.typeId() == QMetaType::QString
                         ? QString(v.toString()).replace(u',', u'.').toDouble(&ok)
                         : v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// The number a number field is given: a value with its decimals, a number or a number's text.
std::optional<double> NumeroDoCampo(const QVariant& valor, int tipo)
{
    if (tipo == QMetaType::Double)
        return *static_cast<const double*>(valor.constData());
    if (tipo == qMetaTypeId<ValorComCasas>())
        return static_cast<const ValorComCasas*>(valor.constData())->valor;
    return ComoNumero(valor);
}

// A refused value as the user reads it: a number field's value as an amount of its decimals.
QString TextoDoValor(const Campo& campo, const QVariant& valor)
{
    if (campo.tipo != TipoCampo::Numero && campo.tipo != TipoCampo::NumeroCurto)
        return valor.toString();
    const std::optional<double> n = NumeroDoCampo(valor, valor.typeId());
    if (!n || !std::isfinite(*n))
        return valor.toString();
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*n, 'f', campo.casas);
}

// A whole number of units as digits, its last `casas` after a comma with at least one digit
// before it; the short form drops the zeros that end the decimals, and the comma with them.
// Written into `texto`; the count of its characters.
int Algarismos(qint64 unidades, int casas, bool curto, char16_t (&texto)[48])
{
    char16_t invertido[40]; // the digits from the last one
    int n = 0;
    for (qint64 u = unidades; u > 0 || n <= casas; u /= 10)
        invertido[n++] = char16_t(u'0' + u % 10);
    int zeros = 0;
    while (curto && zeros < casas && invertido[zeros] == u'0')
        ++zeros;
    int k = 0;
    for (int i = n - 1; i >= casas; --i)
        texto[k++] = invertido[i];
    if (zeros < casas) {
        texto[k++] = u',';
        for (int i = casas - 1; i >= zeros; --i)
            texto[k++] = invertido[i];
    }
    return k;
}

// Appends a date as "yyyyMMdd" (fixed-width lines) or "ddMMyyyy".
void AcrescentaData(TextoLinha& linha, const QDate& data, bool fixa)
{
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);
    if (ano < 0 || ano > 9999) {
        Acrescenta(linha, data.toString(fixa ? u"yyyyMMdd"_s : u"ddMMyyyy"_s));
        return;
    }
    const auto dois = [&linha](int n) {
        linha += char16_t(u'0' + n / 10);
        linha += char16_t(u'0' + n % 10);
    };
    if (fixa) {
        dois(ano / 100);
        dois(ano % 100);
        dois(mes);
        dois(dia);
    } else {
        dois(dia);
        dois(mes);
        dois(ano / 100);
        dois(ano % 100);
    }
}

// Appends the field's text for the value; the reason of a failure, empty when it passed.
QString Renderiza(TextoLinha& linha, const Campo& campo, const QVariant& valor,
                  const Leiaute& leiaute)
{
    const bool fixa = leiaute.forma == FormaLinha::LarguraFixa;
    const QChar separador = fixa ? QChar() : leiaute.separador;
    if (campo.tipo == TipoCampo::Fixo) {
        Acrescenta(linha, campo.fixo);
        return {};
    }
    const int tipo = valor.typeId();
    if (Vazio(valor, tipo)) {
        if (campo.obrigatorio)
            return u"obrigatório"_s;
        const bool zeros = campo.tipo == TipoCampo::Digitos || campo.tipo == TipoCampo::Numero ||
                           campo.tipo == TipoCampo::NumeroCurto;
        if (fixa)
            linha.append(size_t(campo.tamanho), zeros ? u'0' : u' ');
        return {};
    }
    switch (campo.tipo) {
    case TipoCampo::Texto: {
        const TextoDoValorDado dado(valor, tipo);
        if (campo.preparo == PreparoTexto::Nenhum)
            return AjustaNoArquivo(linha, campo, dado.texto(), separador, fixa, u' ', false);
        return AjustaNoArquivo(linha, campo, Prepara(campo.preparo, dado.texto().toString()),
                               separador, fixa, u' ', false);
    }
    case TipoCampo::Codigo: {
        const TextoDoValorDado dado(valor, tipo);
        return AjustaNoArquivo(linha, campo, dado.texto(), separador, fixa, u'0', true);
    }
    case TipoCampo::Digitos: {
        const TextoDoValorDado dado(valor, tipo);
        const QStringView texto = dado.texto();
        // A value of digits alone is its own digits: kept without forming them again.
        const bool soDigitos = std::all_of(texto.cbegin(), texto.cend(),
                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
        const QString outros = soDigitos ? QString() : SoDigitos(texto.toString());
        const QStringView digitos = soDigitos ? texto : QStringView(outros);
        if (digitos.isEmpty() && campo.obrigatorio)
            return u"sem dígitos"_s;
        return Ajusta(linha, campo, campo.corte, digitos, fixa, u'0', true);
    }
    case TipoCampo::Numero:
    case TipoCampo::NumeroCurto: {
        const bool comCasas = tipo == qMetaTypeId<ValorComCasas>();
        const std::optional<double> n = NumeroDoCampo(valor, tipo);
        if (!n)
            return u"não é um número"_s;
        if (!std::isfinite(*n))
            return u"valor vazio"_s;
        const qint64 unidades =
            InteiroArredondado(*n, campo.casas, MeioArredondamento::LongeDoZero);
        if (unidades < 0)
            return u"valor negativo"_s;
        char16_t texto[48];
        const int tamanho = Algarismos(unidades, fixa ? 0 : campo.casas,
                                       campo.tipo == TipoCampo::NumeroCurto && !comCasas, texto);
        return Ajusta(linha, campo, CorteCampo::Falha, QStringView(texto, tamanho), fixa, u'0',
                      true);
    }
    case TipoCampo::Data: {
        const QDate data = valor.toDate();
        if (!data.isValid())
            return u"data inválida"_s;
        AcrescentaData(linha, data, fixa);
        return {};
    }
    case TipoCampo::Fixo:
        break;
    }
    Acrescenta(linha, campo.fixo);
    return {};
}

} // namespace

QString DocumentoArquivo::texto() const
{
    return QStringList{modelo, serie, numero}.join(u'/');
}

EscritorArquivo::EscritorArquivo(Leiaute leiaute) : leiaute_(std::move(leiaute))
{
    // The first register of a code is the one lines of that code take.
    for (qsizetype i = 0; i < leiaute_.registros.size(); ++i) {
        const Registro& r = leiaute_.registros.at(i);
        if (registros_.contains(r.codigo))
            continue;
        qsizetype bloco = -1;
        if (!r.bloco.isEmpty()) {
            bloco = blocos_.value(r.bloco, porBloco_.size());
            if (bloco == porBloco_.size()) {
                blocos_.insert(r.bloco, bloco);
                porBloco_ << 0;
            }
        }
        registros_.insert(r.codigo, {i, r.camposComValor(), 0, bloco});
    }
}

int EscritorArquivo::linhasDoBloco(const QString& bloco) const
{
    const auto b = blocos_.constFind(bloco);
    return b == blocos_.cend() ? 0 : porBloco_.at(*b);
}

bool EscritorArquivo::escreve(const QString& codigo, const QVariantList& valores,
                              const DocumentoArquivo& documento)
{
    const auto indexado = registros_.find(codigo);
    if (indexado == registros_.end())
        throw std::out_of_range("registro desconhecido: " + codigo.toStdString());
    const Registro& registro = leiaute_.registros.at(indexado->posicao);
    const bool fixa = leiaute_.forma == FormaLinha::LarguraFixa;
    // A writer and its table that disagree on the fields are a fault of the program.
    if (valores.size() != indexado->camposComValor)
        throw std::logic_error("registro " + codigo.toStdString() + ": " +
                               std::to_string(valores.size()) + " valores para " +
                               std::to_string(indexado->camposComValor) + " campos");
    // Fixed-width lines join their fields; separated ones end each field with the separator.
    thread_local TextoLinha linha;
    linha.clear();
    const auto separa = [this, fixa] {
        if (!fixa)
            linha += char16_t(leiaute_.separador.unicode());
    };
    if (leiaute_.abreComSeparador)
        separa();
    if (leiaute_.escreveCodigo) {
        Acrescenta(linha, registro.codigo);
        separa();
    }
    bool passou = true;
    int i = 0;
    const QVariant constante;
    for (const Campo& campo : registro.campos) {
        const QVariant& valor = campo.tipo == TipoCampo::Fixo ? constante : valores.at(i++);
        const QString motivo = Renderiza(linha, campo, valor, leiaute_);
        if (!motivo.isEmpty()) {
            falha(codigo, campo.nome, TextoDoValor(campo, valor), motivo, documento);
            passou = false;
        }
        separa();
    }
    if (!passou)
        return false;
    AcrescentaBytesDoArquivo(bytes_, QStringView(linha.data(), qsizetype(linha.size())));
    fins_ << bytes_.size();
    bytes_ += "\r\n";
    if (indexado->linhas++ == 0)
        ordem_ << codigo;
    if (indexado->bloco >= 0)
        ++porBloco_[indexado->bloco];
    return true;
}

void EscritorArquivo::falha(const QString& registro, const QString& campo, const QString& valor,
                            const QString& motivo, const DocumentoArquivo& documento)
{
    falhas_ << FalhaArquivo{registro, campo, valor, motivo, documento, {}};
}

void EscritorArquivo::nomeiaCaixa(const QString& registro, const QString& campo,
                                  const QString& caixa)
{
    for (FalhaArquivo& f : falhas_)
        if (f.registro == registro && f.campo == campo)
            f.caixa = caixa;
}

void EscritorArquivo::fecha()
{
    if (leiaute_.fecha)
        leiaute_.fecha(*this);
}

QStringList EscritorArquivo::textoLinhas() const
{
    QStringList linhas;
    linhas.reserve(fins_.size());
    qsizetype inicio = 0;
    for (const qsizetype fim : fins_) {
        linhas << QString::fromLatin1(bytes_.constData() + inicio, fim - inicio);
        inicio = fim + 2;
    }
    return linhas;
}

QString AvisoDocumentoSemItens(const DocumentoArquivo& documento)
{
    QString nome = documento.texto();
    if (documento.data.isValid())
        nome += u" de "_s + documento.data.toString(u"dd/MM/yyyy"_s);
    return u"O documento %1 não tem itens e ficou fora do arquivo; complete-o no lançamento de "
           u"notas fiscais (ou exclua-o) e gere o arquivo de novo."_s.arg(nome);
}

QString TextoFalhasArquivo(const QList<FalhaArquivo>& falhas)
{
    QStringList linhas{u"O arquivo não foi gerado. Corrija os dados abaixo:"_s};
    for (qsizetype i = 0; i < falhas.size() && i < FalhasMostradas; ++i) {
        const FalhaArquivo& f = falhas.at(i);
        QString linha = f.caixa.isEmpty()
                            ? u"Registro %1, %2"_s.arg(f.registro, f.campo)
                            : u"\"%1\" (registro %2, %3)"_s.arg(f.caixa, f.registro, f.campo);
        if (!f.valor.isEmpty())
            linha += u" \"%1\""_s.arg(f.valor);
        if (!f.documento.vazio())
            linha += u", documento %1"_s.arg(f.documento.texto());
        if (f.documento.data.isValid())
            linha += u" de %1"_s.arg(f.documento.data.toString(u"dd/MM/yyyy"_s));
        linha += u": "_s + f.motivo;
        if (f.documento.data.isValid() && f.motivo == u"valor negativo"_s)
            linha += u" (corrija a base, a redução ou os valores dessa nota no lançamento de "
                     "notas fiscais e gere o arquivo de novo)"_s;
        linhas << linha;
    }
    linhas << u"Total: %1 %2."_s.arg(falhas.size())
                  .arg(falhas.size() == 1 ? u"problema"_s : u"problemas"_s);
    return linhas.join(u'\n');
}
