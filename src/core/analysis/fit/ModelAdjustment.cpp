/*
 * Lets a comparison's scene parameters be named, checked, read, set and fitted to measured points.
 * adjustModel validates the choice and copies the session. It then hands solveResiduals a function
 * that writes the chosen values into the copy, reruns the model to its end and returns each
 * reference point's x and y distance to it. The solver's values and uncertainties, with the RMS
 * distances before and after, come back in an Adjustment. applyAdjustment and adjustmentLines then
 * write the results into a session or into text lines.
 */
#include "analysis/fit/ModelAdjustment.h"

#include "analysis/ModelComparison.h"
#include "analysis/fit/FitSolvers.h"
#include "analysis/fit/FitText.h"
#include "shell/AppError.h"
#include "shell/Session.h"
#include "simulation/RunEngine.h"

#include <cmath>
#include <memory>

namespace vortilo {

namespace {

// One row per SceneParameter: its command-line name and its label for the window's list.
struct ParameterInfo {
    SceneParameter parameter;
    const char* name;
    const char* label;
};

// Every enum value has a row here. sceneParameterFromName matches the names case-sensitively.
constexpr ParameterInfo kInfo[] = {
    {SceneParameter::Gravity, "g", "g (pesanteur)"},
    {SceneParameter::Friction, "k", "k (frottement)"},
    {SceneParameter::Spring, "K", "K (raideur du ressort)"},
    {SceneParameter::Mass, "m", "m (masse)"},
    {SceneParameter::Vx0, "vx0", "vx0 (vitesse initiale)"},
    {SceneParameter::Vy0, "vy0", "vy0 (vitesse initiale)"},
    {SceneParameter::Charge, "q", "q (charge)"},
};

const ParameterInfo& info(SceneParameter p)
{
    for (const ParameterInfo& i : kInfo)
        if (i.parameter == p) return i;
    // Reached only for a value with no row, which then reads as g.
    return kInfo[0];
}

// As the run's laws take it: a law of its own, or beside a spring or a field.
bool frictionActs(const ForceModel& f)
{
    if (f.law == ForceLaw::FluidFriction || f.law == ForceLaw::SolidFriction) return true;
    // Beside these three laws, friction acts only when a friction kind is chosen: Spring with
    // FrictionKind::None gives false.
    const bool beside = f.law == ForceLaw::Spring || f.law == ForceLaw::Magnetic ||
                        f.law == ForceLaw::Electric;
    return beside && f.frictionKind != FrictionKind::None;
}

bool fieldsAct(const ForceModel& f)
{
    // Serves both charge and mass: any nonzero field component, or the Coulomb law, counts.
    return f.electricX != 0 || f.electricY != 0 || f.magneticField != 0 ||
           f.law == ForceLaw::Coulomb;
}

bool forcesAct(const Session& s)
{
    // As the base acceleration takes them: not under the central and field laws.
    const ForceLaw law = s.forces.law;
    // Depends on the declaration order of ForceLaw: every law from Newton on, except
    // UniformGravity, ignores the force list here.
    if (law != ForceLaw::UniformGravity && int(law) >= int(ForceLaw::Newton)) return false;
    // One entry with a nonzero component is enough.
    for (const ForceEntry& f : s.forceList.entries())
        if (f.fx != 0 || f.fy != 0) return true;
    return false;
}

}  // namespace

QString sceneParameterName(SceneParameter p) { return QString::fromLatin1(info(p).name); }
QString sceneParameterLabel(SceneParameter p) { return QString::fromUtf8(info(p).label); }

std::optional<SceneParameter> sceneParameterFromName(const QString& name)
{
    for (const ParameterInfo& i : kInfo)
        if (name == QLatin1String(i.name)) return i.parameter;
    return std::nullopt;
}

QString sceneParameterUnit(const Session& s, SceneParameter p)
{
    switch (p) {
    case SceneParameter::Gravity: return QStringLiteral("N/kg");
    case SceneParameter::Friction:
        // The unit is N for solid friction, whether as a law of its own or as the kind beside
        // another non-fluid law. Spring with Solid friction gives "N"; FluidFriction always gives
        // "N.s/m".
        return s.forces.law == ForceLaw::SolidFriction ||
                       (s.forces.law != ForceLaw::FluidFriction &&
                        s.forces.frictionKind == FrictionKind::Solid)
                   ? QStringLiteral("N")
                   : QStringLiteral("N.s/m");
    case SceneParameter::Spring: return QStringLiteral("N/m");
    case SceneParameter::Mass: return QStringLiteral("kg");
    case SceneParameter::Vx0:
    case SceneParameter::Vy0: return QStringLiteral("m/s");
    case SceneParameter::Charge: return QStringLiteral("C");
    }
    return {};
}

QString unusedParameterReason(const Session& s, SceneParameter p)
{
    const ForceModel& f = s.forces;
    const QString name = sceneParameterName(p);
    auto refused = [&](const QString& why) {
        return QStringLiteral(
                   "Le paramètre %1 n'agit pas dans cette scène (%2) : il ne peut pas "
                   "être ajusté.")
            .arg(name, why);
    };
    switch (p) {
    case SceneParameter::Gravity:
        // Both a field direction and a nonzero g are needed: g = 9.81 with zero components is
        // still refused.
        if (f.gravityX == 0 && f.gravityY == 0) return refused(QStringLiteral("pas de pesanteur"));
        if (s.params.gravity == 0) return refused(QStringLiteral("g vaut 0"));
        return {};
    case SceneParameter::Friction:
        return frictionActs(f) ? QString() : refused(QStringLiteral("pas de frottement"));
    case SceneParameter::Spring:
        return f.law == ForceLaw::Spring ? QString() : refused(QStringLiteral("pas de ressort"));
    case SceneParameter::Mass:
        // Under uniform gravity alone the mass cancels from the motion. It counts only when
        // friction, a spring, a field or an applied force acts.
        return frictionActs(f) || f.law == ForceLaw::Spring || fieldsAct(f) || forcesAct(s)
                   ? QString()
                   : refused(QStringLiteral("seule la pesanteur agit, le mouvement ne dépend "
                                            "pas de la masse"));
    case SceneParameter::Vx0:
    // The initial velocity always shapes the motion, so vx0 and vy0 are never refused.
    case SceneParameter::Vy0: return {};
    case SceneParameter::Charge:
        return fieldsAct(f) ? QString()
                            : refused(QStringLiteral("pas de champ électrique ou magnétique"));
    }
    return {};
}

double sceneParameterValue(const Session& s, SceneParameter p)
{
    switch (p) {
    case SceneParameter::Gravity: return s.params.gravity;
    case SceneParameter::Friction: return s.forces.frictionCoefficient;
    case SceneParameter::Spring: return s.forces.lawConstant;
    case SceneParameter::Mass: return s.params.mass;
    case SceneParameter::Vx0: return s.initialVelocity.vx;
    case SceneParameter::Vy0: return s.initialVelocity.vy;
    case SceneParameter::Charge: return s.params.charge;
    }
    return 0;
}

void setSceneParameter(Session& s, SceneParameter p, double v)
{
    switch (p) {
    case SceneParameter::Gravity: {
        // The field keeps its direction (an inclined plane its angle).
        const double ratio = s.params.gravity != 0 ? v / s.params.gravity : 0;
        s.forces.gravityX *= ratio;
        s.forces.gravityY *= ratio;
        s.fields.inclinedGravity *= ratio;
        s.params.gravity = v;
        return;
    }
    case SceneParameter::Friction: s.forces.frictionCoefficient = v; return;
    case SceneParameter::Spring: s.forces.lawConstant = v; return;
    case SceneParameter::Mass: s.params.mass = v; return;
    case SceneParameter::Vx0:
    case SceneParameter::Vy0: {
        InitialVelocity& iv = s.initialVelocity;
        (p == SceneParameter::Vx0 ? iv.vx : iv.vy) = v;
        // The speed follows the components: vx 3 and vy 4 give 5.
        iv.speed = std::hypot(iv.vx, iv.vy);
        return;
    }
    case SceneParameter::Charge: s.params.charge = v; return;
    }
}

void runComparedModel(Session& s)
{
    RunEngine engine(s);
    // The engine is started before startModelRun is told whether it runs a pendulum, and then it
    // runs to the end. The session's trajectory then holds the run.
    engine.start();
    startModelRun(s, engine.isPendulum());
    engine.runToEnd();
}

namespace {

// The distances along x and y from each measured point to the model at its
// time (canvas metres); past the model's end, to its last point.
bool modelResiduals(const Session& s, double* r)
{
    const ModelStart start = comparedModelStart(s.comparison);
    const double dt = s.params.dt;
    // Time of the last stored point, with the count clamped to the store's capacity.
    const double end = std::clamp(s.trajectory.pointCount, 0, s.trajectory.capacity()) * dt;
    std::size_t k = 0;
    for (const ReferencePoint& p : s.comparison.reference) {
        auto at = modelPositionAt(s.trajectory, dt, start, p.t);
        // A measured time past the model's end falls back to its last point.
        if (!at) at = modelPositionAt(s.trajectory, dt, start, end);
        // No position even there makes the whole evaluation fail, and the solver then writes
        // kNoValue for every residual.
        if (!at) return false;
        // Two residuals per reference point, x then y, so r must hold 2 × reference.size() values.
        r[k++] = at->x - p.x;
        r[k++] = at->y - p.y;
    }
    return true;
}

double rmsOf(const std::vector<double>& r)
{
    double sum = 0;
    for (double v : r) sum += v * v;
    // Each point gives two residuals, so 2·sum/size is the mean squared distance. Points off by
    // (3, 4) and (0, 0) give sqrt(2·25/4) ≈ 3.54 m.
    return r.empty() ? 0 : std::sqrt(2 * sum / double(r.size()));
}

QString choiceProblem(const Session& s, const std::vector<SceneParameter>& parameters)
{
    // The checks run in order and the first problem found is returned. An empty string means the
    // choice can be fitted.
    if (!s.comparison.active || s.comparison.reference.empty())
        return QStringLiteral(
            "Choisir d'abord « Comparer à la mesure » : l'ajustement cherche "
            "les paramètres qui rapprochent le modèle des points mesurés.");
    if (s.forces.law == ForceLaw::Pendulum)
        return QStringLiteral("Le pendule simple ne se compare pas à une mesure.");
    if (parameters.empty()) return QStringLiteral("Choisir au moins un paramètre à ajuster.");
    // The count is checked before duplicates, so four copies of one parameter report the limit of
    // three.
    if (int(parameters.size()) > kMaxAdjusted)
        return QStringLiteral("Trois paramètres au plus peuvent être ajustés ensemble.");
    // Duplicates are found by comparing each entry with every earlier one; the first repeat is
    // named.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (parameters[j] == parameters[i])
                return QStringLiteral("Le paramètre %1 est choisi deux fois.")
                    .arg(sceneParameterName(parameters[i]));
        const QString why = unusedParameterReason(s, parameters[i]);
        if (!why.isEmpty()) return why;
    }
    const std::size_t residualCount = 2 * s.comparison.reference.size();
    // Residuals must outnumber parameters: one measured point gives 2 residuals, enough for one
    // parameter but not for two.
    if (residualCount <= parameters.size())
        return QStringLiteral("Trop peu de points mesurés pour ajuster %1 paramètres.")
            .arg(parameters.size());
    return {};
}

}  // namespace

Adjustment adjustModel(const Session& session, const std::vector<SceneParameter>& parameters)
{
    Adjustment out;
    out.error = choiceProblem(session, parameters);
    if (!out.error.isEmpty()) return out;

    // One scratch session for every run: its arrays are made once.
    auto scratch = std::make_unique<Session>(session);
    Session& s = *scratch;
    const std::size_t count = 2 * s.comparison.reference.size();
    std::vector<double> start;
    for (SceneParameter p : parameters) start.push_back(sceneParameterValue(s, p));

    // Captures s and parameters by reference. Each call writes its values into the scratch copy,
    // reruns the model and fills r; an AppError from the run returns false.
    const ResidualFunction residuals = [&](const double* values, double* r) {
        for (std::size_t i = 0; i < parameters.size(); ++i)
            setSceneParameter(s, parameters[i], values[i]);
        try {
            runComparedModel(s);
        } catch (const AppError&) {
            return false;  // a zero mass...
        }
        return modelResiduals(s, r);
    };

    std::vector<double> r(count);
    // The first evaluation, at the scene's own values, gives before. It also refuses a scene whose
    // model cannot run at all.
    if (!residuals(start.data(), r.data())) {
        out.error =
            QStringLiteral("Le modèle ne peut pas être calculé avec les valeurs de la scène.");
        return out;
    }
    out.before = rmsOf(r);

    // A parameter at 0 has no scale for the finite differences: start it a
    // little away.
    for (std::size_t i = 0; i < start.size(); ++i)
        if (start[i] == 0) start[i] = parameters[i] == SceneParameter::Charge ? 1e-19 : 1e-3;

    // Each evaluation produces count residuals, starting from the values nudged away from 0 above.
    const SolverResult solved = solveResiduals(residuals, count, start);
    if (!solved.error.isEmpty()) {
        out.error = solved.error;
        return out;
    }
    // A parameter without a determined variance refuses the fit. It is named through its index in
    // parameters.
    if (solved.undetermined >= 0) {
        out.error = QStringLiteral(
                        "Le paramètre %1 ne peut pas être déterminé par ces mesures "
                        "(il ne change pas le mouvement, ou seulement avec un autre).")
                        .arg(sceneParameterName(parameters[std::size_t(solved.undetermined)]));
        return out;
    }
    const std::size_t p = parameters.size();
    // The uncertainty is the square root of the variance, clamped at 0 against a negative
    // round-off.
    for (std::size_t k = 0; k < p; ++k)
        out.parameters.push_back({sceneParameterName(parameters[k]), solved.values[k],
                                  std::sqrt(std::max(0.0, solved.covariance[k * p + k]))});
    // The final run, for its deviation.
    if (!residuals(solved.values.data(), r.data())) {
        // The parameters are already filled when this error is returned.
        out.error = QStringLiteral("Le modèle ne peut pas être calculé avec les valeurs trouvées.");
        return out;
    }
    // The scratch copy now holds the run at the found values, so deviation and compared both
    // describe the fitted model.
    out.deviation = rmsOf(r);
    out.compared = rmsDeviation(s.comparison.reference, s.trajectory, s.params.dt,
                                comparedModelStart(s.comparison))
                       .compared;
    return out;
}

void applyAdjustment(Session& s, const std::vector<SceneParameter>& parameters, const Adjustment& a)
{
    // Pairs parameters by index up to the shorter list; no run is made.
    for (std::size_t i = 0; i < parameters.size() && i < a.parameters.size(); ++i)
        setSceneParameter(s, parameters[i], a.parameters[i].value);
}

QStringList adjustmentLines(const Session& s, const std::vector<SceneParameter>& parameters,
                            const Adjustment& a, bool decimalComma)
{
    QStringList lines;
    for (std::size_t i = 0; i < parameters.size() && i < a.parameters.size(); ++i)
        lines << parameterLine(a.parameters[i], sceneParameterUnit(s, parameters[i]), decimalComma);
    const auto metres = [&](double v) {
        // Three significant digits: 0.01234 gives "0.0123", or "0,0123" with decimalComma.
        QString t = QString::number(v, 'g', 3);
        if (decimalComma) t.replace(QLatin1Char('.'), QLatin1Char(','));
        return t;
    };
    lines << QStringLiteral("écart = %1 m (%2 m avant l'ajustement)")
                 .arg(metres(a.deviation), metres(a.before));
    return lines;
}

}  // namespace vortilo
