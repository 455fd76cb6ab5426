/*
 * Keeps one replaceable clock for the whole process; while its function is empty, the computer's
 * time answers.
 */
#include "Relogio.h"

namespace {

std::function<QDateTime()>& Relogio()
{
    static std::function<QDateTime()> relogio;
    return relogio;
}

} // namespace

QDateTime AgoraDeclaracoes()
{
    return Relogio() ? Relogio()() : QDateTime::currentDateTime();
}

void DefineRelogioDeclaracoes(std::function<QDateTime()> relogio)
{
    Relogio() = std::move(relogio);
}
