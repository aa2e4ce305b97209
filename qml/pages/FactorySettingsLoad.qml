import Tavo 1.0

// The parameter-set page that does "factoryLoad".
ParamSetPage {
    action: "factoryLoad"
    level: MenuLevel.FactorySettingsLoad
}
