#include "arquivo/EscritorArquivo.h"
#include "interface/mod_Formatacao.h"

#include "arquivo/Codificacao.h"
#include "numeros/Decimal15.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int FalhasMostradas = 20;

struct Renderizado {
    QString texto;
    QString motivo; // empty when the field passed
};

bool Vazio(const QVariant& v)
{
    return v.isNull() || !v.isValid() ||
           (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Fits a text to the field's width: filled on the side the kind asks for, cut as the field says.
Renderizado Ajusta(const Campo& campo, QString texto, bool larguraFixa, QChar enche,
                   bool encheAntes)
{
    if (campo.tamanho > 0 && texto.size() > campo.tamanho) {
        switch (campo.corte) {
        case CorteCampo::Falha:
            return {{}, u"não cabe em %1 posições"_s.arg(campo.tamanho)};
        case CorteCampo::Inicio:
            texto = texto.left(campo.tamanho);
            break;
        case CorteCampo::Fim:
            texto = texto.right(campo.tamanho);
            break;
        }
    }
    if (larguraFixa && texto.size() < campo.tamanho) {
        const QString falta(campo.tamanho - texto.size(), enche);
        texto = encheAntes ? falta + texto : texto + falta;
    }
    return {texto, {}};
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
std::optional<double> NumeroDoCampo(const QVariant& valor)
{
    if (valor.typeId() == qMetaTypeId<ValorComCasas>())
        return valor.value<ValorComCasas>().valor;
    return ComoNumero(valor);
}

// A refused value as the user reads it: a number field's value as an amount of its decimals.
QString TextoDoValor(const Campo& campo, const QVariant& valor)
{
    if (campo.tipo != TipoCampo::Numero && campo.tipo != TipoCampo::NumeroCurto)
        return valor.toString();
    const std::optional<double> n = NumeroDoCampo(valor);
    if (!n || !std::isfinite(*n))
        return valor.toString();
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*n, 'f', campo.casas);
}

Renderizado Renderiza(const Campo& campo, const QVariant& valor, const Leiaute& leiaute)
{
    const bool fixa = leiaute.forma == FormaLinha::LarguraFixa;
    const QChar separador = fixa ? QChar() : leiaute.separador;
    if (campo.tipo == TipoCampo::Fixo)
        return {campo.fixo, {}};
    if (Vazio(valor)) {
        if (campo.obrigatorio)
            return {{}, u"obrigatório"_s};
        const bool zeros = campo.tipo == TipoCampo::Digitos || campo.tipo == TipoCampo::Numero ||
                           campo.tipo == TipoCampo::NumeroCurto;
        return {fixa ? QString(campo.tamanho, zeros ? u'0' : u' ') : QString(), {}};
    }
    switch (campo.tipo) {
    case TipoCampo::Texto:
        return Ajusta(campo, TextoDoArquivo(Prepara(campo.preparo, valor.toString()), separador),
                      fixa, u' ', false);
    case TipoCampo::Codigo:
        return Ajusta(campo, TextoDoArquivo(valor.toString(), separador), fixa, u'0', true);
    case TipoCampo::Digitos: {
        const QString digitos = SoDigitos(valor.toString());
        if (digitos.isEmpty() && campo.obrigatorio)
            return {{}, u"sem dígitos"_s};
        return Ajusta(campo, digitos, fixa, u'0', true);
    }
    case TipoCampo::Numero:
    case TipoCampo::NumeroCurto: {
        const bool comCasas = valor.typeId() == qMetaTypeId<ValorComCasas>();
        const std::optional<double> n = NumeroDoCampo(valor);
        if (!n)
            return {{}, u"não é um número"_s};
        if (!std::isfinite(*n))
            return {{}, u"valor vazio"_s};
        const qint64 unidades =
            InteiroArredondado(*n, campo.casas, MeioArredondamento::LongeDoZero);
        if (unidades < 0)
            return {{}, u"valor negativo"_s};
        QString digitos = QString::number(unidades);
        if (!fixa && campo.casas > 0) {
            digitos = digitos.rightJustified(campo.casas + 1, u'0');
            digitos.insert(digitos.size() - campo.casas, u',');
            if (campo.tipo == TipoCampo::NumeroCurto && !comCasas) {
                while (digitos.endsWith(u'0'))
                    digitos.chop(1);
                if (digitos.endsWith(u','))
                    digitos.chop(1);
            }
        }
        Campo semCorte = campo;
        semCorte.corte = CorteCampo::Falha;
        return Ajusta(semCorte, digitos, fixa, u'0', true);
    }
    case TipoCampo::Data: {
        const QDate data = valor.toDate();
        if (!data.isValid())
            return {{}, u"data inválida"_s};
        return {data.toString(fixa ? u"yyyyMMdd"_s : u"ddMMyyyy"_s), {}};
    }
    case TipoCampo::Fixo:
        break;
    }
    return {campo.fixo, {}};
}

} // namespace

QString DocumentoArquivo::texto() const
{
    return QStringList{modelo, serie, numero}.join(u'/');
}

EscritorArquivo::EscritorArquivo(Leiaute leiaute) : leiaute_(std::move(leiaute)) {}

bool EscritorArquivo::escreve(const QString& codigo, const QVariantList& valores,
                              const DocumentoArquivo& documento)
{
    const Registro& registro = leiaute_.registro(codigo);
    const bool fixa = leiaute_.forma == FormaLinha::LarguraFixa;
    // A writer and its table that disagree on the fields are a fault of the program.
    if (valores.size() != registro.camposComValor())
        throw std::logic_error("registro " + codigo.toStdString() + ": " +
                               std::to_string(valores.size()) + " valores para " +
                               std::to_string(registro.camposComValor()) + " campos");
    QStringList campos;
    if (leiaute_.escreveCodigo)
        campos << registro.codigo;
    bool passou = true;
    int i = 0;
    for (const Campo& campo : registro.campos) {
        const QVariant valor = campo.tipo == TipoCampo::Fixo ? QVariant() : valores.value(i++);
        const Renderizado r = Renderiza(campo, valor, leiaute_);
        if (!r.motivo.isEmpty()) {
            falha(codigo, campo.nome, TextoDoValor(campo, valor), r.motivo, documento);
            passou = false;
        }
        campos << r.texto;
    }
    if (!passou)
        return false;
    QString linha;
    if (fixa) {
        linha = campos.join(QString());
    } else {
        const QString sep(leiaute_.separador);
        linha = (leiaute_.abreComSeparador ? sep : QString()) + campos.join(sep) + sep;
    }
    linhas_ << linha;
    if (!porRegistro_.contains(codigo))
        ordem_ << codigo;
    ++porRegistro_[codigo];
    if (!registro.bloco.isEmpty())
        ++porBloco_[registro.bloco];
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

QByteArray EscritorArquivo::conteudo() const
{
    QByteArray bytes;
    for (const QString& linha : linhas_)
        bytes += BytesDoArquivo(linha) + "\r\n";
    return bytes;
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
